// The program's join, step for step as the engine's, and the joins it leaves to the engine.
#include "ScriptJoinGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptEngineChild.h"
#include "ScriptPendingThrow.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptString>
#include <QVector>

#include <cmath>
#include <new>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its function's data, beside the original: the engine's String
// and Number, which make a value a text and a number as the engine's join makes them, and which
// of the three functions it is.
const QString TO_STRING = QStringLiteral("toString");
const QString TO_NUMBER = QStringLiteral("toNumber");
const QString KIND = QStringLiteral("kind");

enum class Kind { Join, ToString, ToLocaleString };

// The longest text the program's join can hold: a QString's at most 2^31 - 1 bytes hold its
// header and a terminating null beside the characters.
constexpr quint64 LONGEST_TEXT = 1073741810;

// The engine's own join walks its slots without a look at the bound, and takes a few hundredths
// of a microsecond for each character of its text. It is kept where both are short: at most this
// many property lookups (a tenth of a microsecond each, or less), a slot the object lacks being
// looked up on each of its prototypes in turn, and a text of at most this many characters, each
// measured before the engine joins. Its other work on a slot is a primitive's text, which is
// measured, or script code and a join, which are left to the program's own walk.
constexpr qint64 ENGINE_WALK_LOOKUPS = 4194304;
constexpr qint64 ENGINE_TEXT = 4194304;
// The most prototypes followed to count those lookups; a longer chain is left to the program's
// walk, which reads the slots as the engine does. The program sees the global object as the
// engine's stand-in of it, whose prototypes are not the global object's: where Object.prototype
// inherits the global object, the chain the program sees leads back to Object.prototype, for ever.
constexpr int LONGEST_PROTOTYPE_CHAIN = 1024;

// How many slots are measured between two looks at the bound.
constexpr quint32 MEASURED_BETWEEN_LOOKS = 4096;

// At least the length of the text of any number that is no integer below 10^21: a sign, 17
// digits, a point and an exponent, or a point and leading zeros.
constexpr qint64 LONGEST_NUMBER_TEXT = 32;

// What the guard keeps of one engine, a child of it so that it goes with it: the engine's
// prototypes of arrays and of objects as they were before any script ran, the only ones whose
// slots the program reads without running script code where no script defined a property named
// by an index (ScriptDefinedIndexes): then no slot of an array inheriting those prototypes alone
// holds an accessor.
class EngineKept : public QObject
{
public:
    EngineKept(QScriptEngine *n_engine, const QScriptValue &n_arrays)
        : QObject(n_engine)
        , arrays(n_arrays)
        , objects(n_arrays.prototype())
    {
    }

    static EngineKept *of(const QScriptEngine *n_engine)
    {
        return ScriptEngineChild::find<EngineKept>(n_engine);
    }

    const QScriptValue arrays;
    const QScriptValue objects;
};

// The length of the engine's text of the number n_number where it is told at once (an integer
// below 10^21, NaN, an infinity); else -1, the text then being at most LONGEST_NUMBER_TEXT long.
qint64 numberTextLength(double n_number)
{
    if (qIsNaN(n_number)) {
        return 3;
    }
    if (qIsInf(n_number)) {
        return n_number < 0 ? 9 : 8;
    }
    const double magnitude = std::abs(n_number);
    if (magnitude >= 1e21 || magnitude != std::floor(magnitude)) {
        return -1;
    }
    qint64 length = n_number < 0 ? 2 : 1;
    for (double power = 10; power <= magnitude && length < 22; power *= 10) {
        ++length;
    }
    return length;
}

// The objects being joined on this thread, outermost first. A join of one of them from within its
// own text adds nothing, and a join nested deeper than the engine joins fails, as the engine's
// own joins do.
thread_local QVector<qint64> t_joining;

// One more object being joined, while it lives.
class Joining
{
public:
    explicit Joining(qint64 n_id) { t_joining.append(n_id); }
    ~Joining() { t_joining.removeLast(); }
    Joining(const Joining &) = delete;
    Joining &operator=(const Joining &) = delete;
};

QScriptValue tooLong(QScriptContext *n_context)
{
    return n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
}

// The length the engine's join reads of n_joined when reading it runs no script code: an
// array's, or the value of a data property length of an object that is none, unless that value
// is an object. -1 when only script code could tell it (a getter, or the value's valueOf).
qint64 quietLengthOf(const QScriptValue &n_joined)
{
    if (n_joined.isArray()) {
        return ScriptValueText::lengthOfArray(n_joined);
    }
    const QScriptValue length = ScriptBuiltins::original(n_joined.engine())
                                    .quietProperty(n_joined, QStringLiteral("length"));
    return length.isValid() && !length.isObject() ? qint64(length.toUInt32()) : -1;
}

// Whether the engine's own walk over n_count slots of n_joined stays within ENGINE_WALK_LOOKUPS.
bool isEngineWalkShort(const QScriptValue &n_joined, quint32 n_count)
{
    qint64 lookups = n_count;
    int prototypes = 0;
    for (QScriptValue prototype = n_joined.prototype();
         prototype.isObject() && lookups <= ENGINE_WALK_LOOKUPS;
         prototype = prototype.prototype()) {
        if (++prototypes > LONGEST_PROTOTYPE_CHAIN) {
            return false;
        }
        lookups += n_count;
    }
    return lookups <= ENGINE_WALK_LOOKUPS;
}

// A join of an object by the engine's steps: the separator's text, the length, read once, and the
// slots' texts, each where the engine makes it, the bound looked at before every slot and the
// text measured as it grows. An error raised on the way ends the join with it, and so does the
// end of the run. Where the engine's own walk is short, the slots are left to it.
class Join
{
public:
    Join(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
        : m_context(n_context)
        , m_engine(n_engine)
        , m_data(n_data)
        , m_kind(Kind(n_data.property(KIND).toInt32()))
        , m_joined(Replacement::thisOf(n_context, n_engine))
    {
    }

    QScriptValue run()
    {
        // A join within a join the engine walks stops the outer one too.
        if (Replacement::stopsRunIfOver(m_engine)) {
            return QScriptValue();
        }
        // toString and toLocaleString join an array alone: the engine raises its TypeError.
        if (m_kind != Kind::Join && !m_joined.isArray()) {
            return callOriginal(Replacement::argumentsOf(m_context));
        }
        const QScriptValue atOnce = endsAtOnce();
        if (atOnce.isValid()) {
            return atOnce;
        }
        const Joining joining(m_joined.objectId());

        QScriptValue separator;
        const QScriptValue given = m_context->argument(0);
        if (m_kind == Kind::Join && !given.isUndefined()) {
            separator = given.isString() ? given : converted(TO_STRING, given);
            if (m_engine->hasUncaughtException()) {
                return separator;
            }
        }
        const qint64 separatorLength
            = separator.isValid() ? ScriptValueText::lengthOf(separator) : 1;

        const qint64 quietLength = quietLengthOf(m_joined);
        quint32 count = 0;
        if (quietLength >= 0) {
            count = quint32(quietLength);
        } else if (!readLength(&count)) {
            return m_failure;
        }
        if (count > 1 && quint64(count - 1) * quint64(separatorLength) > LONGEST_TEXT) {
            return tooLong(m_context);
        }
        if (quietLength >= 0 && isEngineWalkShort(m_joined, count)) {
            switch (measure(count, separatorLength)) {
            case Measured::Short:
                // The engine reads a quiet length again, to the same count.
                return callOriginal(
                    separator.isValid() ? QScriptValueList() << separator : QScriptValueList());
            case Measured::TooLong:
                return tooLong(m_context);
            case Measured::Stopped:
                return QScriptValue();
            case Measured::Unknown:
                break;
            }
        }
        return walk(count, separator.isValid() ? separator.toString() : QStringLiteral(","));
    }

    // toLocaleString of an array, called while the engine holds a throw pending, as the engine's
    // own runs there: it reads the slots (a getter gives the value thrown) up to the first item
    // that is neither undefined nor null, calls that item's toLocaleString, which runs in part
    // and whose throw takes the place of the one pending, and stops, the throw still pending.
    // That item goes to the engine's own toLocaleString alone, in an array of the program's, with
    // the throw pending. Where its toLocaleString caught the throw, the engine goes on with the
    // items after it as at any other time, and so does the program.
    QScriptValue runWhilePending(ScriptPendingThrow &n_pending)
    {
        if (Replacement::stopsRunIfOver(m_engine)) {
            return QScriptValue();
        }
        const QScriptValue atOnce = endsAtOnce();
        if (atOnce.isValid()) {
            return atOnce;
        }
        const Joining joining(m_joined.objectId());

        const QScriptValue original = m_data.property(Replacement::ORIGINAL);
        const ScriptBuiltins builtins = ScriptBuiltins::original(m_engine);
        // Where no object holds a getter of an index, the toolkit reads a slot as the engine
        // reads it with a throw pending.
        const bool readQuietly = !ScriptDefinedIndexes::mayHold(m_engine);
        const quint32 count = ScriptValueText::lengthOfArray(m_joined);
        QScriptValue alone = m_engine->newArray(1);
        for (quint32 k = 0; k < count; ++k) {
            if (Replacement::stopsRunIfOver(m_engine)) {
                return QScriptValue();
            }
            const QScriptValue item = readQuietly
                ? m_joined.property(k)
                : builtins.readWhilePending(m_joined, QString::number(k), n_pending.thrown());
            if (!item.isValid() || item.isUndefined() || item.isNull()) {
                continue;
            }
            alone.setProperty(0, item);
            const QScriptValue text = n_pending.callWithThrowPending(original, alone);
            if (n_pending.isThrowPending()) {
                break;
            }
            // The slots before it were empty.
            QString joined;
            if (!fits(joined, k)) {
                return m_failure;
            }
            joined.fill(QLatin1Char(','), int(k));
            return append(&joined, text) ? walk(count, QStringLiteral(","), k + 1, joined)
                                         : m_failure;
        }
        return QScriptValue(m_engine, QString());
    }

private:
    // The outcome of a join that ends before it reads anything, as the engine's joins end: the
    // engine's error where joins nest deeper than it joins them, an empty text where the object
    // is being joined already. Invalid where the join goes on.
    QScriptValue endsAtOnce() const
    {
        if (t_joining.size() >= ScriptValueText::MAX_TEXT_NESTING) {
            return tooLong(m_context);
        }
        if (t_joining.contains(m_joined.objectId())) {
            return QScriptValue(m_engine, QString());
        }
        return QScriptValue();
    }

    enum class Measured {
        // The engine may join it.
        Short,
        // Its text passes the longest text, for certain.
        TooLong,
        // The program walks it.
        Unknown,
        // The run was over before it was measured.
        Stopped
    };

    // Whether every slot of the joined object is read without script code, as the engine reads
    // it: an array whose prototypes are the engine's own, on an engine where no script put a
    // property on an index through a function, so that no slot, its own or a prototype's, holds
    // an accessor.
    bool isReadQuietly() const
    {
        if (!m_joined.isArray()) {
            return false;
        }
        const EngineKept *kept = EngineKept::of(m_engine);
        return kept != nullptr && !ScriptDefinedIndexes::mayHold(m_engine)
            && m_joined.prototype().strictlyEquals(kept->arrays)
            && kept->arrays.prototype().strictlyEquals(kept->objects)
            && kept->objects.prototype().isNull();
    }

    // The length of the text the engine's join of n_count slots makes, n_separatorLength
    // characters between each two, measured slot by slot where each slot is read quietly and
    // each item is a primitive, whose text the engine makes without script code. Short where it
    // is at most ENGINE_TEXT characters; TooLong where it passes the longest text; else, or where
    // an item's text is script code (an object's; every item's, for toLocaleString), Unknown.
    Measured measure(quint32 n_count, qint64 n_separatorLength)
    {
        if (m_kind == Kind::ToLocaleString || !isReadQuietly()) {
            return Measured::Unknown;
        }
        qint64 length = n_count > 1 ? qint64(n_count - 1) * n_separatorLength : 0;
        bool exact = true;
        for (quint32 k = 0; k < n_count; ++k) {
            if (k % MEASURED_BETWEEN_LOOKS == MEASURED_BETWEEN_LOOKS - 1
                && Replacement::stopsRunIfOver(m_engine)) {
                return Measured::Stopped;
            }
            const QScriptValue item = m_joined.property(k);
            if (item.isString()) {
                length += lengthOfText(item, length <= ENGINE_TEXT);
            } else if (item.isNumber()) {
                const qint64 numberLength = numberTextLength(item.toNumber());
                exact = exact && numberLength >= 0;
                length += numberLength >= 0 ? numberLength : LONGEST_NUMBER_TEXT;
            } else if (item.isBool()) {
                length += item.toBool() ? 4 : 5;
            } else if (item.isObject()) {
                return Measured::Unknown;
            }
            if (quint64(length) > LONGEST_TEXT) {
                return exact ? Measured::TooLong : Measured::Unknown;
            }
        }
        if (length <= ENGINE_TEXT) {
            return Measured::Short;
        }
        if (exact) {
            m_textLength = length;
        }
        return Measured::Unknown;
    }

    // The length of the string n_text. While the join may still be the engine's (n_engineMay),
    // it is read from a copy of its characters, which costs a short text a tenth of what a look
    // at its length costs; a text too long to be copied is measured by its length alone.
    qint64 lengthOfText(const QScriptValue &n_text, bool n_engineMay)
    {
        if (n_engineMay) {
            try {
                return n_text.toString().size();
            } catch (const std::bad_alloc &) {
                // Longer than any QString, or than the memory left: the length tells it.
            }
        }
        return ScriptValueText::lengthOf(n_text, lengthName());
    }

    // The name "length", a handle made once for all the texts measured.
    const QScriptString &lengthName()
    {
        if (!m_lengthName.isValid()) {
            m_lengthName = m_engine->toStringHandle(QStringLiteral("length"));
        }
        return m_lengthName;
    }

    QScriptValue callOriginal(const QScriptValueList &n_arguments)
    {
        return m_data.property(Replacement::ORIGINAL).call(m_joined, n_arguments);
    }

    // n_value made a text or a number by the engine's String or Number, which may run the value's
    // own script code.
    QScriptValue converted(const QString &n_conversion, const QScriptValue &n_value)
    {
        return m_data.property(n_conversion).call(QScriptValue(), QScriptValueList() << n_value);
    }

    // Whether the last step raised an error, which then is the join's outcome.
    bool failed()
    {
        if (!m_engine->hasUncaughtException()) {
            return false;
        }
        m_failure = m_engine->uncaughtException();
        return true;
    }

    // The length script code tells: a getter's value, made a number.
    bool readLength(quint32 *n_count)
    {
        const QScriptValue value = m_joined.property(QStringLiteral("length"));
        if (failed()) {
            return false;
        }
        const QScriptValue length = value.isNumber() ? value : converted(TO_NUMBER, value);
        if (failed()) {
            return false;
        }
        *n_count = length.toUInt32();
        return true;
    }

    // The text the engine makes of n_item, an object or, for toLocaleString, any value whose
    // object is n_object: the text of what its toLocaleString gives, where it has that function,
    // for toLocaleString; else its own text.
    QScriptValue textOfObject(const QScriptValue &n_item, const QScriptValue &n_object)
    {
        if (m_kind == Kind::ToLocaleString) {
            const QScriptValue local = n_object.property(QStringLiteral("toLocaleString"));
            if (m_engine->hasUncaughtException()) {
                return m_engine->uncaughtException();
            }
            if (local.isFunction()) {
                // A script function called on a number or a boolean gets its object as this.
                const QScriptValue made = QScriptValue(local).call(n_object);
                return made.isString() || m_engine->hasUncaughtException()
                    ? made
                    : converted(TO_STRING, made);
            }
            if (!n_item.isObject()) {
                return QScriptValue(m_engine, n_item.toString());
            }
        }
        return converted(TO_STRING, n_item);
    }

    // Whether n_length more characters still fit the text; else the join fails.
    bool fits(const QString &n_text, qint64 n_length)
    {
        if (quint64(n_text.size()) + quint64(n_length) <= LONGEST_TEXT) {
            return true;
        }
        m_failure = tooLong(m_context);
        return false;
    }

    // Appends the string n_text, measured before its characters are copied out of the engine.
    bool append(QString *n_joined, const QScriptValue &n_text)
    {
        if (!fits(*n_joined, ScriptValueText::lengthOf(n_text, lengthName()))) {
            return false;
        }
        *n_joined += n_text.toString();
        return true;
    }

    // The text of the slots from n_from on, after n_joined, the text of those before.
    QScriptValue walk(quint32 n_count, const QString &n_separator, quint32 n_from = 0,
        QString n_joined = QString())
    {
        QString joined = std::move(n_joined);
        // A text measured already is made in one piece, without copies as it grows.
        if (m_textLength > 0) {
            joined.reserve(int(m_textLength));
        }
        for (quint32 k = n_from; k < n_count; ++k) {
            if (Replacement::stopsRunIfOver(m_engine)) {
                return QScriptValue();
            }
            if (k > 0) {
                if (!fits(joined, n_separator.size())) {
                    return m_failure;
                }
                joined += n_separator;
            }
            // The engine's read of a slot: the object's own, else its prototypes', a getter's
            // value where one holds it.
            QScriptValue item = m_joined.property(k);
            if (failed()) {
                return m_failure;
            }
            if (!item.isValid() || item.isUndefined() || item.isNull()) {
                continue;
            }
            // A primitive's text is the engine's own, made without script code; toLocaleString
            // asks a text's, a number's or a boolean's wrapper object for it.
            if (item.isObject() || m_kind == Kind::ToLocaleString) {
                item = textOfObject(item, item.isObject() ? item : m_engine->toObject(item));
                if (failed()) {
                    return m_failure;
                }
            } else if (!item.isString()) {
                const QString text = item.toString();
                if (!fits(joined, text.size())) {
                    return m_failure;
                }
                joined += text;
                continue;
            }
            if (!append(&joined, item)) {
                return m_failure;
            }
        }
        return QScriptValue(m_engine, joined);
    }

    QScriptContext *m_context;
    QScriptEngine *m_engine;
    const QScriptValue m_data;
    const Kind m_kind;
    const QScriptValue m_joined;
    QScriptValue m_failure;
    QScriptString m_lengthName;
    // The length of the text, where it was measured to the character; else 0.
    qint64 m_textLength = 0;
};

// Array.prototype.join(separator), toString() and toLocaleString().
QScriptValue join(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    return Join(n_context, n_engine, n_data).run();
}

// Array.prototype.join, toString and toLocaleString called while the engine holds a throw
// pending. The engine's own join and toString read the slots then (a getter gives the value
// thrown) and make no object's text, taking it as empty: they run no script code and change
// nothing, and what they give is never seen, as the throw comes out after them. toString and
// toLocaleString refuse an object that is no array; toLocaleString calls the toLocaleString of
// the first item that is neither undefined nor null, and goes on with the items after it only
// where that call caught the throw (Join::runWhilePending).
QScriptValue joinWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &n_pending)
{
    const Kind kind = Kind(n_data.property(KIND).toInt32());
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (kind != Kind::Join && !self.isArray()) {
        return n_data.property(Replacement::ORIGINAL)
            .call(self, Replacement::argumentsOf(n_context));
    }
    if (kind == Kind::ToLocaleString) {
        return Join(n_context, n_engine, n_data).runWhilePending(n_pending);
    }
    return QScriptValue(n_engine, QString());
}

} // namespace

bool ScriptJoinGuard::isJoin(const QScriptValue &n_function)
{
    const QScriptValue data = Replacement::dataOf(n_function);
    return data.isObject() && data.property(Replacement::ORIGINAL).isValid()
        && data.property(KIND).isValid();
}

void ScriptJoinGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    if (!prototype.isObject()) {
        return;
    }
    // The engine deletes its children with itself.
    new EngineKept(n_engine, prototype);
    const QScriptValue global = n_engine->globalObject();
    const auto dataFor = [&](Kind n_kind) {
        QScriptValue data = n_engine->newObject();
        data.setProperty(TO_STRING, global.property(QStringLiteral("String")));
        data.setProperty(TO_NUMBER, global.property(QStringLiteral("Number")));
        data.setProperty(KIND, int(n_kind));
        return data;
    };
    Replacement::replace<join, joinWhilePending>(
        n_made, n_engine, prototype, QStringLiteral("join"), 1, dataFor(Kind::Join));
    Replacement::replace<join, joinWhilePending>(
        n_made, n_engine, prototype, QStringLiteral("toString"), 0, dataFor(Kind::ToString));
    Replacement::replace<join, joinWhilePending>(n_made, n_engine, prototype,
        QStringLiteral("toLocaleString"), 0, dataFor(Kind::ToLocaleString));
}
