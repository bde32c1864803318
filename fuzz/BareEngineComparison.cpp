/*
 * Judges whether two runs of the same body ended alike and puts outcomes into words for a report.
 * The program's kind of outcome decides what is compared: error texts go to messageDifference(),
 * values to sameValue(). Values are first measured against the program's limits, so that a
 * difference near a limit is not reported. An empty text stands for agreement throughout, and no
 * state is kept between calls.
 */
#include "BareEngineComparison.h"

#include "ScriptResultConversion.h"
#include "ScriptValueText.h"

#include <QDateTime>
#include <QRegExp>
#include <QVariantList>
#include <QVariantMap>
#include <QtMath>

namespace {

using Kind = RelationRunOutcome::Kind;

// How much of a text an outcome's description shows.
const int SHOWN = 300;

// Lists the types that sameValue() compares as doubles, so that an Int 3 equals a Double 3.0. Bool
// is not among them and equals only another Bool.
bool isNumber(const QVariant &n_value)
{
    switch (n_value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Adds up the size of a value over its whole tree. The totals grow with each call of of(), so
// every value measured needs a fresh Measure. For [[1], "ab"] it gives 3 items (two outside, one
// inside), 2 characters and a nesting of 2.
struct Measure
{
    qint64 items = 0;
    qint64 characters = 0;
    int nesting = 0;

    // n_depth is the number of lists and maps around the value, 0 at the top. An empty list at the
    // top therefore already has a nesting of 1.
    void of(const QVariant &n_value, int n_depth)
    {
        switch (n_value.userType()) {
        case QMetaType::QString:
            characters += n_value.toString().size();
            break;
        case QMetaType::QRegExp:
            characters += n_value.toRegExp().pattern().size();
            break;
        case QMetaType::QVariantList: {
            nesting = qMax(nesting, n_depth + 1);
            const QVariantList list = n_value.toList();
            items += list.size();
            for (const QVariant &item : list) {
                of(item, n_depth + 1);
            }
            break;
        }
        case QMetaType::QVariantMap: {
            nesting = qMax(nesting, n_depth + 1);
            const QVariantMap map = n_value.toMap();
            items += map.size();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                // Keys count as text too, so a map with long keys and small values can still come
                // near the limit on characters.
                characters += it.key().size();
                of(it.value(), n_depth + 1);
            }
            break;
        }
        default:
            break;
        }
    }
};

// Whether the program's message is the bare engine's text, or its start cut where the program
// cuts it.
QString messageDifference(const QString &n_program, const QString &n_bare)
{
    if (n_program == n_bare) {
        return QString();
    }
    const QString &cut = ScriptValueText::CUT;
    // A cut is accepted only where the bare text is longer than the limit. A shorter text that
    // merely ends in the cut mark has to match exactly.
    if (n_bare.size() > ScriptValueText::MAX_MESSAGE && n_program.endsWith(cut)) {
        const QString kept = n_program.left(n_program.size() - cut.size());
        // A high surrogate in last place has lost its other half to the cut.
        if (!kept.isEmpty() && kept.at(kept.size() - 1).isHighSurrogate()) {
            return QStringLiteral("the cut message ends in half a character");
        }
        // Of a text longer than the program has the engine make, it keeps only what came
        // before that text.
        const bool keptWhole = kept.size() >= ScriptValueText::MAX_MESSAGE - 1
            || n_bare.size() > ScriptValueText::MAX_MADE_TEXT;
        // The kept part may be one character short of MAX_MESSAGE, since a cut that would split a
        // surrogate pair leaves out the whole pair.
        if (keptWhole && n_bare.startsWith(kept)) {
            return QString();
        }
    }
    return QStringLiteral("the error texts differ");
}

QString shown(const QString &n_text)
{
    if (n_text.size() <= SHOWN) {
        return n_text;
    }
    // The number is the length of the full text: one of 1000 characters shows its first 300, then
    // "... (1000 characters)".
    return n_text.left(SHOWN) + QStringLiteral("... (%1 characters)").arg(n_text.size());
}

QString valueText(const QVariant &n_value)
{
    if (!n_value.isValid()) {
        return QStringLiteral("no value");
    }
    QString text;
    switch (n_value.userType()) {
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : n_value.toList()) {
            items.append(valueText(item));
            // Looked at after the append, so 21 items stand before the dots.
            if (items.size() > 20) {
                items.append(QStringLiteral("..."));
                break;
            }
        }
        text = QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
        break;
    }
    case QMetaType::QVariantMap: {
        QStringList items;
        const QVariantMap map = n_value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            items.append(shown(it.key()) + QStringLiteral(": ") + valueText(it.value()));
            if (items.size() > 20) {
                items.append(QStringLiteral("..."));
                break;
            }
        }
        text = QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
        break;
    }
    case QMetaType::QRegExp:
        text = QLatin1Char('/') + n_value.toRegExp().pattern() + QLatin1Char('/');
        break;
    default:
        text = n_value.toString();
        break;
    }
    // Both texts go into one arg() call, so a "%1" or "%2" inside the value is not taken for a
    // place to fill. The text of a list or map is cut once more here as a whole, after its items
    // were cut one by one.
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(n_value.typeName()), shown(text));
}

// Whether two converted results are the same value: numbers by value (NaN equal to NaN), lists
// and maps item by item.
bool sameValue(const QVariant &n_left, const QVariant &n_right)
{
    // Two missing values are the same; a missing one never equals a present one, not even an empty
    // text.
    if (!n_left.isValid() || !n_right.isValid()) {
        return n_left.isValid() == n_right.isValid();
    }
    // Has to come before the check of the types, which would tell an Int from a Double of the same
    // value. NaN needs its own test because it is unequal to itself.
    if (isNumber(n_left) && isNumber(n_right)) {
        const double left = n_left.toDouble();
        const double right = n_right.toDouble();
        return left == right || (qIsNaN(left) && qIsNaN(right));
    }
    // Keeps QVariant's own conversions out of the comparison below, so that the text "1" does not
    // equal the number 1.
    if (n_left.userType() != n_right.userType()) {
        return false;
    }
    switch (n_left.userType()) {
    case QMetaType::QVariantList: {
        const QVariantList left = n_left.toList();
        const QVariantList right = n_right.toList();
        if (left.size() != right.size()) {
            return false;
        }
        for (int i = 0; i < left.size(); ++i) {
            if (!sameValue(left.at(i), right.at(i))) {
                return false;
            }
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap left = n_left.toMap();
        const QVariantMap right = n_right.toMap();
        // QMap holds its keys sorted, so the order in which they were inserted does not matter.
        // Equal key lists also make sure that the lookup in the right map below finds each key.
        if (left.keys() != right.keys()) {
            return false;
        }
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            // The engine numbers the script an error was thrown in, differently in every engine.
            if (it.key() == QLatin1String("sourceId")) {
                // Only the value is passed over: a sourceId present on one side alone has already
                // failed the comparison of the keys. This holds for a map at any depth.
                continue;
            }
            if (!sameValue(it.value(), right.value(it.key()))) {
                return false;
            }
        }
        return true;
    }
    case QMetaType::QRegExp:
        return n_left.toRegExp() == n_right.toRegExp();
    default:
        return n_left == n_right;
    }
}

// Whether n_value keeps clear of the program's limits on results: nine tenths of the items and
// characters, and a few levels less of nesting.
bool wellWithinLimits(const QVariant &n_value)
{
    Measure measure;
    measure.of(n_value, 0);
    // The product is made in 64 bits and before the division, so it neither overflows an int nor
    // loses the fraction early. A limit of 1000 would let through 900 items and turn away 901.
    return measure.items <= qint64(ScriptResultConversion::MAX_LIST_ITEMS) * 9 / 10
        && measure.characters <= qint64(ScriptResultConversion::MAX_TEXT) * 9 / 10
        && measure.nesting <= ScriptResultConversion::MAX_NESTING - 4;
}

} // namespace

QString BareEngineComparison::difference(
    const RelationRunOutcome &n_program, const RelationRunOutcome &n_bare)
{
    switch (n_program.kind) {
    // A stopped run has no result of its own, so whatever the bare engine gave is accepted.
    case Kind::Stopped:
        return QString();
    case Kind::Refused:
        // Only a bare value clearly inside the limits makes the refusal a difference.
        if (n_bare.kind == Kind::Value && wellWithinLimits(n_bare.value)) {
            return QStringLiteral("the program refused a result well within its limits");
        }
        return QString();
    case Kind::ScriptError:
        if (n_bare.kind != Kind::ScriptError) {
            return QStringLiteral("the program failed where the bare engine gave a value");
        }
        return messageDifference(n_program.message, n_bare.message);
    case Kind::Value:
        if (n_bare.kind != Kind::Value) {
            return QStringLiteral("the program gave a value where the bare engine failed");
        }
        // The bare value is the one measured, as it was made without the limits. Near or past
        // them, any value of the program passes.
        if (wellWithinLimits(n_bare.value) && !sameValue(n_program.value, n_bare.value)) {
            return QStringLiteral("the values differ");
        }
        return QString();
    }
    return QString();
}

bool BareEngineComparison::enginesAgree(
    const RelationRunOutcome &n_one, const RelationRunOutcome &n_other)
{
    if (n_one.kind != n_other.kind) {
        return false;
    }
    // Error texts must match to the last character here, without the cut that difference() allows,
    // since neither engine is the program's.
    return n_one.kind == Kind::ScriptError ? n_one.message == n_other.message
                                           : sameValue(n_one.value, n_other.value);
}

QString BareEngineComparison::describe(const RelationRunOutcome &n_outcome)
{
    switch (n_outcome.kind) {
    case Kind::Value:
        return QStringLiteral("value: ") + valueText(n_outcome.value);
    case Kind::ScriptError:
        return QStringLiteral("error: ") + shown(n_outcome.message);
    case Kind::Refused:
        return QStringLiteral("refused: ") + shown(n_outcome.message);
    case Kind::Stopped:
        return QStringLiteral("stopped: ") + shown(n_outcome.message);
    }
    return QString();
}
