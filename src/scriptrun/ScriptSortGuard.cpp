// The replacement of Array.prototype.sort: an object that is no array sorted step for step as the
// engine sorts it, and a sort of numbers handed to the engine.
#include "ScriptSortGuard.h"

#include "ScriptAccessorGuard.h"
#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptNumberSort.h"
#include "ScriptPendingThrow.h"
#include "ScriptRun.h"

#include <QScriptContext>
#include <QScriptEngine>

#include <optional>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What the replacement keeps in its data, beside the original: the engine's own Array.prototype,
// which the engine sorts as it sorts an object that is no array, the engine's String and Number,
// which make a value a text and a number as the engine's sort makes them, its
// Function.prototype.toString, which tells a comparator's text, and the program's comparator that
// the engine sorts numbers by without calling it.
const QString ARRAY_PROTOTYPE = QStringLiteral("arrayPrototype");
const QString TO_STRING = QStringLiteral("toString");
const QString TO_NUMBER = QStringLiteral("toNumber");
const QString FUNCTION_TEXT = QStringLiteral("functionText");
const QString ENGINE_COMPARATOR = QStringLiteral("engineComparator");

// The "min" sort of the engine for an object that is no array, step for step, each step a call
// of the engine's. An error raised in a step does not end it: the engine's sort goes on with the
// pairs left while it holds that error pending, taking what the step gave as it gave it (a getter
// that threw gives null, a comparator or a text that threw orders nothing), and so does this one,
// the error held pending from there on (ScriptPendingThrow). Called while the engine holds a throw
// pending, or from such an error on, it sorts as the engine's own sort does there: a getter gives
// the value thrown, an object's text is empty and its number 0, and the comparator runs in part, as
// the engine runs it, through the engine's own sort of the two items alone; it ends before a write
// that would run a setter of the script's. Where the comparator caught the throw, the sort goes on
// as any other, and ends without an error unless a later step raises one. The end of the run ends
// it at once.
class LeastFirstSort
{
public:
    LeastFirstSort(QScriptEngine *n_engine, const QScriptValue &n_data, QScriptValue n_object,
        const QScriptValue &n_compare, ScriptPendingThrow *n_pending = nullptr)
        : m_engine(n_engine)
        , m_data(n_data)
        , m_object(std::move(n_object))
        , m_compare(n_compare)
        , m_pending(n_pending)
    {
    }

    // The object sorted; an invalid value where the run was stopped. A throw still pending at the
    // end comes out of the sort.
    QScriptValue run()
    {
        const QScriptValue sorted = sortItems();
        if (!sorted.isValid() && !m_ended && m_ownPending.has_value()) {
            // The stop stands in place of the throw.
            m_ownPending->takeThrowsPlace();
        }
        return sorted;
    }

private:
    QScriptValue sortItems()
    {
        QScriptValue lengthValue = read(QStringLiteral("length"));
        if (threw()) {
            lengthValue = QScriptValue(QScriptValue::NullValue);
        }
        if (ended()) {
            return QScriptValue();
        }
        QScriptValue length = number(lengthValue);
        if (threw()) {
            length = QScriptValue(0);
        }
        if (ended()) {
            return QScriptValue();
        }
        const quint32 count = length.toUInt32();
        for (quint32 i = 0; count > 0 && i < count - 1; ++i) {
            const QScriptValue first = readItem(i);
            if (ended()) {
                return QScriptValue();
            }
            quint32 least = i;
            QScriptValue leastItem = first;
            for (quint32 j = i + 1; j < count; ++j) {
                const QScriptValue item = readItem(j);
                if (ended()) {
                    return QScriptValue();
                }
                // An undefined item is never the least, and any item is less than an
                // undefined one, without a comparison.
                const bool less
                    = !item.isUndefined() && (leastItem.isUndefined() || isLess(item, leastItem));
                if (ended()) {
                    return QScriptValue();
                }
                if (less) {
                    least = j;
                    leastItem = item;
                }
            }
            if (least > i) {
                if (!write(i, leastItem) || !write(least, first)) {
                    return QScriptValue();
                }
            }
        }
        return m_object;
    }

    // Whether the engine holds a throw pending, which no comparator caught yet.
    bool isPending() const { return m_pending != nullptr && m_pending->isThrowPending(); }

    // Whether the last step raised an error, which the sort goes on with pending from here on.
    bool threw()
    {
        if (!m_engine->hasUncaughtException() || ScriptRun::isInnermostOver()) {
            return false;
        }
        // A throw set aside before was caught by script code since, or it would be pending.
        m_ownPending.reset();
        m_ownPending.emplace(m_engine);
        m_pending = &*m_ownPending;
        return true;
    }

    // Whether the sort ends here: the run is over, or the sort ended before a setter of the
    // script's while a throw is pending. A step that runs no script code (a built-in toString or
    // getter) is not stopped by the watch.
    bool ended() { return m_ended || Replacement::stopsRunIfOver(m_engine); }

    // The object's item n_index; where its getter threw, null, as the engine's read gives.
    QScriptValue readItem(quint32 n_index)
    {
        const QScriptValue item = read(n_index);
        return threw() ? QScriptValue(QScriptValue::NullValue) : item;
    }

    // The object's property n_name, a name or an index; one no object of the chain has reads as
    // undefined.
    template <typename Name> QScriptValue read(const Name &n_name)
    {
        if (isPending() && !isReadQuietly(n_name)) {
            return ScriptBuiltins::original(m_engine).readWhilePending(
                m_object, textOf(n_name), m_pending->thrown());
        }
        const QScriptValue value = m_object.property(n_name);
        return value.isValid() ? value : QScriptValue(QScriptValue::UndefinedValue);
    }
    // Whether the toolkit reads n_name as the engine reads it with a throw pending: an index,
    // where no object holds a getter of an index.
    bool isReadQuietly(quint32) const { return !ScriptDefinedIndexes::mayHold(m_engine); }
    bool isReadQuietly(const QString &) const { return false; }

    // Writes n_value as the object's item n_index; false where the sort ends there.
    bool write(quint32 n_index, const QScriptValue &n_value)
    {
        if (isPending()) {
            const QScriptValue setter
                = ScriptBuiltins::call(ScriptBuiltins::original(m_engine).lookupSetter, m_object,
                    QScriptValueList() << textOf(n_index));
            if (setter.isFunction() && !ScriptAccessorGuard::isGuardSetter(setter)) {
                m_ended = true;
                return false;
            }
        }
        m_object.setProperty(n_index, n_value);
        threw();
        return !ended();
    }
    static const QString &textOf(const QString &n_name) { return n_name; }
    static QString textOf(quint32 n_index) { return QString::number(n_index); }

    // n_value made a number or a text by the engine, which may run the value's own script code;
    // while a throw is pending, the engine makes an object's number 0 and its text empty.
    QScriptValue number(const QScriptValue &n_value)
    {
        if (n_value.isObject() && isPending()) {
            return QScriptValue(0);
        }
        return n_value.isNumber() ? n_value : converted(TO_NUMBER, n_value);
    }
    QScriptValue text(const QScriptValue &n_value)
    {
        if (n_value.isObject() && isPending()) {
            return QScriptValue(m_engine, QString());
        }
        return n_value.isString() ? n_value : converted(TO_STRING, n_value);
    }
    QScriptValue converted(const QString &n_conversion, const QScriptValue &n_value)
    {
        return m_data.property(n_conversion).call(QScriptValue(), QScriptValueList() << n_value);
    }

    // Whether the comparator, or else the items' texts, put n_item before n_least; the engine
    // makes n_least a text before n_item. A comparator, or a number of its answer, that threw
    // puts nothing first; a text that threw is empty.
    bool isLess(const QScriptValue &n_item, const QScriptValue &n_least)
    {
        if (m_compare.isFunction()) {
            if (isPending()) {
                return isLessWhilePending(n_item, n_least);
            }
            const QScriptValue result
                = m_compare.call(QScriptValue(), QScriptValueList() << n_item << n_least);
            if (threw() || ended()) {
                return false;
            }
            const QScriptValue order = number(result);
            return !threw() && !ended() && order.toNumber() < 0;
        }
        const QString leastText = textOrEmpty(n_least);
        if (ended()) {
            return false;
        }
        const QString itemText = textOrEmpty(n_item);
        return !ended() && itemText < leastText;
    }

    QString textOrEmpty(const QScriptValue &n_value)
    {
        const QScriptValue made = text(n_value);
        return threw() ? QString() : made.toString();
    }

    // The comparator's answer while a throw is pending, given by the engine's own sort of an
    // object of the program's whose two items, n_least and n_item, its prototype holds: the
    // engine calls the comparator on them as it does in its sort of the script's object, and
    // writes them swapped onto the object itself where the comparator put n_item first.
    bool isLessWhilePending(const QScriptValue &n_item, const QScriptValue &n_least)
    {
        if (!m_pair.isObject()) {
            QScriptValue items = m_engine->newObject();
            items.setPrototype(m_engine->nullValue());
            m_pair = m_engine->newObject();
            m_pair.setPrototype(items);
            m_pair.setProperty(QStringLiteral("length"), 2);
        }
        QScriptValue items = m_pair.prototype();
        items.setProperty(0, n_least);
        items.setProperty(1, n_item);
        m_pair.setProperty(0, QScriptValue());
        m_pair.setProperty(1, QScriptValue());
        m_pending->callWithThrowPending(m_data.property(Replacement::ORIGINAL), m_pair, m_compare);
        return m_pair.property(0, QScriptValue::ResolveLocal).isValid();
    }

    QScriptEngine *m_engine;
    const QScriptValue m_data;
    QScriptValue m_object;
    QScriptValue m_compare;
    // The throw pending: the one the engine held when the sort was called, or the sort's own.
    ScriptPendingThrow *m_pending;
    // An error a step of the sort raised, held pending from there on.
    std::optional<ScriptPendingThrow> m_ownPending;
    // The object whose items the engine's own sort compares while a throw is pending.
    QScriptValue m_pair;
    bool m_ended = false;
};

// Whether n_comparator is one a bare engine sorts numbers by without calling it. The answer for
// the last comparator is kept by the run in progress, which lets it go when it ends.
bool isPlainDifference(
    QScriptEngine *n_engine, const QScriptValue &n_comparator, const QScriptValue &n_data)
{
    ScriptRun *run = ScriptRun::inProgressOn(n_engine);
    if (run != nullptr && n_comparator.strictlyEquals(run->lastComparator().comparator)) {
        return run->lastComparator().isPlainDifference;
    }
    const bool plain
        = ScriptNumberSort::isPlainDifference(n_comparator, n_data.property(FUNCTION_TEXT));
    if (run != nullptr) {
        run->lastComparator() = { n_comparator, plain };
    }
    return plain;
}

QScriptValue sort(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (self.isArray() && !self.strictlyEquals(n_data.property(ARRAY_PROTOTYPE))) {
        QScriptValue original = n_data.property(Replacement::ORIGINAL);
        // A sort without a comparator pays no look at a comparator's text.
        const QScriptValue comparator = n_context->argument(0);
        if (comparator.isFunction() && isPlainDifference(n_engine, comparator, n_data)) {
            QScriptValue sorted;
            switch (ScriptNumberSort::sort(
                self, original, n_data.property(ENGINE_COMPARATOR), &sorted)) {
            case ScriptNumberSort::Outcome::Sorted:
                return sorted;
            case ScriptNumberSort::Outcome::Stopped:
                return QScriptValue();
            case ScriptNumberSort::Outcome::NeedsCalls:
                break;
            }
        }
        return original.call(self, Replacement::argumentsOf(n_context));
    }
    return LeastFirstSort(n_engine, n_data, self, n_context->argument(0)).run();
}

// Array.prototype.sort called while the engine holds a throw pending. The engine's own sort of
// an array runs no script code there: it packs the array (holes go, undefined items move to the
// end) and sorts numbers only by a comparator it recognises itself as their difference, calling
// none. It is called with the throw pending and the script's own comparator, so that the engine
// the program runs, which carries the watch, recognises the comparators it recognises there. An
// object that is no array is sorted by the program as the engine's sort runs there
// (LeastFirstSort).
QScriptValue sortWhilePending(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, ScriptPendingThrow &n_pending)
{
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    const QScriptValue comparator = n_context->argument(0);
    if (!self.isArray() || self.strictlyEquals(n_data.property(ARRAY_PROTOTYPE))) {
        return LeastFirstSort(n_engine, n_data, self, comparator, &n_pending).run();
    }
    if (Replacement::stopsRunIfOver(n_engine)) {
        return QScriptValue();
    }
    n_pending.callWithThrowPending(n_data.property(Replacement::ORIGINAL), self, comparator);
    return self;
}

} // namespace

void ScriptSortGuard::install(QScriptEngine *n_engine, ScriptMadeFunctions &n_made)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    if (!prototype.isObject()) {
        return;
    }
    const QScriptValue global = n_engine->globalObject();
    QScriptValue data = n_engine->newObject();
    data.setProperty(ARRAY_PROTOTYPE, prototype);
    data.setProperty(TO_STRING, global.property(QStringLiteral("String")));
    data.setProperty(TO_NUMBER, global.property(QStringLiteral("Number")));
    data.setProperty(FUNCTION_TEXT,
        global.property(QStringLiteral("Function"))
            .property(QStringLiteral("prototype"))
            .property(QStringLiteral("toString")));
    const QScriptValue engineComparator
        = ScriptNumberSort::engineComparatorOf(prototype.property(QStringLiteral("sort")));
    if (engineComparator.isValid()) {
        data.setProperty(ENGINE_COMPARATOR, engineComparator);
    }
    Replacement::replace<sort, sortWhilePending>(
        n_made, n_engine, prototype, QStringLiteral("sort"), 1, data);
}
