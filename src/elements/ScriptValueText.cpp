#include "ScriptValueText.h"

#include "ScriptRunAgent.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QVarLengthArray>

const QString ScriptValueText::CUT = QStringLiteral("...");

namespace {

const QString LENGTH = QStringLiteral("length");
const QString TO_STRING = QStringLiteral("toString");
const QString VALUE_OF = QStringLiteral("valueOf");

// Clears an error that script code run for a text leaves in an engine that had none: left
// there, the engine would raise it in the script running around (a text made while an error is
// being thrown).
class ErrorsKept
{
public:
    explicit ErrorsKept(QScriptEngine *n_engine)
        : m_engine(n_engine)
        , m_clean(n_engine != nullptr && !n_engine->hasUncaughtException())
    {
    }
    ~ErrorsKept()
    {
        if (m_clean && m_engine->hasUncaughtException()) {
            m_engine->clearExceptions();
        }
    }
    ErrorsKept(const ErrorsKept &) = delete;
    ErrorsKept &operator=(const ErrorsKept &) = delete;

    // Whether the call that gave n_result threw it.
    bool threw(const QScriptValue &n_result) const
    {
        if (!m_engine->hasUncaughtException()) {
            return false;
        }
        return m_clean || m_engine->uncaughtException().strictlyEquals(n_result);
    }
    // Clears what a call threw, so that the next call's throw can be told.
    void settle() const
    {
        if (m_clean) {
            m_engine->clearExceptions();
        }
    }

private:
    QScriptEngine *m_engine;
    bool m_clean;
};

// The text of one value within a limit, put together as the engine puts it together.
class TextWalk
{
public:
    TextWalk(const QScriptValue &n_value, int n_limit, bool n_keepHead)
        : m_engine(n_value.engine())
        , m_room(qMax(0, n_limit))
        , m_keepHead(n_keepHead)
        , m_errors(m_engine)
    {
        if (m_engine != nullptr) {
            m_builtins = ScriptValueText::Builtins::of(m_engine);
        }
    }

    QString text;
    bool cut = false;
    bool failed = false;
    bool threw = false;
    QScriptValue thrown;

    void walk(const QScriptValue &n_value) { append(n_value, 0); }

private:
    // False once the text goes no further: past the limit, not made, or thrown.
    bool append(const QScriptValue &n_value, int n_depth)
    {
        if (!n_value.isObject()) {
            return n_value.isString() ? appendString(n_value) : appendShort(n_value.toString());
        }
        if (isJoinedArray(n_value)) {
            return appendArray(n_value, n_depth);
        }
        if (isPlainError(n_value)) {
            return appendError(n_value, n_depth);
        }
        const QScriptValue primitive = toPrimitive(n_value);
        return !threw && append(primitive, n_depth);
    }

    bool appendShort(const QString &n_text)
    {
        if (n_text.size() <= m_room) {
            text += n_text;
            m_room -= n_text.size();
            return true;
        }
        if (m_keepHead) {
            text += n_text.left(m_room);
        }
        m_room = 0;
        cut = true;
        return false;
    }

    bool appendString(const QScriptValue &n_string)
    {
        const qint64 length = ScriptValueText::lengthOf(n_string);
        if (length <= m_room) {
            return appendMade(n_string.toString(), int(length));
        }
        if (m_keepHead && m_room > 0 && length <= ScriptValueText::MAX_MADE_TEXT) {
            const QScriptValue start
                = m_builtins.substring.call(n_string.toObject(), QScriptValueList() << 0 << m_room);
            if (!appendMade(start.toString(), m_room)) {
                return false;
            }
        }
        m_room = 0;
        cut = true;
        return false;
    }

    // A text the engine made shorter than asked is one it could not make.
    bool appendMade(const QString &n_made, int n_length)
    {
        if (n_made.size() != n_length) {
            failed = true;
            return false;
        }
        text += n_made;
        m_room -= n_length;
        return true;
    }

    bool isJoinedArray(const QScriptValue &n_value)
    {
        return n_value.isArray() && hasOwnText(n_value, m_builtins.arrayToString);
    }

    bool isPlainError(const QScriptValue &n_value)
    {
        return n_value.isError() && hasOwnText(n_value, m_builtins.errorToString);
    }

    // Whether n_object's text is made by n_function, its toString, which the script did not
    // replace.
    bool hasOwnText(const QScriptValue &n_object, const QScriptValue &n_function)
    {
        const QScriptValue toString = n_object.property(TO_STRING);
        if (m_errors.threw(toString)) {
            m_errors.settle();
            return false;
        }
        return toString.strictlyEquals(n_function);
    }

    // "name: message", "name" alone without a message, "Error: message" without a name, or
    // "Error", as the engine writes an error.
    bool appendError(const QScriptValue &n_error, int n_depth)
    {
        const QScriptValue name = n_error.property(QStringLiteral("name"));
        if (m_errors.threw(name)) {
            noteThrown(name);
            return false;
        }
        const QScriptValue message = n_error.property(QStringLiteral("message"));
        if (m_errors.threw(message)) {
            noteThrown(message);
            return false;
        }
        if (name.isUndefined()) {
            if (message.isUndefined()) {
                return appendShort(QStringLiteral("Error"));
            }
            return appendShort(QStringLiteral("Error: ")) && append(message, n_depth + 1);
        }
        if (!append(name, n_depth + 1)) {
            return false;
        }
        return message.isUndefined()
            || (appendShort(QStringLiteral(": ")) && append(message, n_depth + 1));
    }

    // The items' texts between commas; an array met again inside itself adds nothing and an
    // item without a value adds nothing, as the engine joins them.
    bool appendArray(const QScriptValue &n_array, int n_depth)
    {
        const qint64 id = n_array.objectId();
        if (m_path.contains(id)) {
            return true;
        }
        if (n_depth >= ScriptValueText::MAX_TEXT_NESTING) {
            cut = true;
            return false;
        }
        m_path.append(id);
        const quint32 length = n_array.property(LENGTH).toUInt32();
        bool going = true;
        for (quint32 i = 0; i < length && going; ++i) {
            if (i > 0 && !appendShort(QStringLiteral(","))) {
                going = false;
                break;
            }
            const QScriptValue item = n_array.property(i);
            if (m_errors.threw(item)) {
                noteThrown(item);
                going = false;
            } else if (!item.isNull() && !item.isUndefined()) {
                going = append(item, n_depth + 1);
            }
        }
        m_path.removeLast();
        return going;
    }

    // The object's own toString, else its valueOf, when it gives a value that is no object;
    // else the engine's TypeError, as the engine converts an object to a text.
    QScriptValue toPrimitive(const QScriptValue &n_object)
    {
        for (const QString &name : { TO_STRING, VALUE_OF }) {
            QScriptValue function = n_object.property(name);
            if (m_errors.threw(function)) {
                noteThrown(function);
                return QScriptValue();
            }
            if (!function.isFunction()) {
                continue;
            }
            const QScriptValue result = function.call(n_object);
            if (m_errors.threw(result)) {
                noteThrown(result);
                return QScriptValue();
            }
            if (!result.isObject()) {
                return result;
            }
        }
        const QScriptValue error = m_engine->currentContext()->throwError(
            QScriptContext::TypeError, QStringLiteral("No default value"));
        noteThrown(error);
        return QScriptValue();
    }

    void noteThrown(const QScriptValue &n_thrown)
    {
        m_errors.settle();
        threw = true;
        thrown = n_thrown;
    }

    QScriptEngine *m_engine;
    int m_room;
    bool m_keepHead;
    ErrorsKept m_errors;
    ScriptValueText::Builtins m_builtins;
    QVarLengthArray<qint64, 16> m_path;
};

ScriptValueText::Outcome textOf(
    const QScriptValue &n_value, int n_limit, bool n_keepHead, QString *n_text)
{
    n_text->clear();
    if (n_value.engine() == nullptr) {
        // A value made outside an engine is a plain one, whose text is at hand.
        const QString text = n_value.toString();
        if (text.size() <= n_limit) {
            *n_text = text;
            return ScriptValueText::Outcome::Made;
        }
        if (n_keepHead) {
            *n_text = text.left(n_limit) + ScriptValueText::CUT;
        }
        return ScriptValueText::Outcome::TooLong;
    }
    TextWalk walk(n_value, n_limit, n_keepHead);
    walk.walk(n_value);
    if (walk.threw) {
        // The text of a value whose conversion throws is the text of what it threw; a second
        // throw there leaves it empty.
        TextWalk ofThrown(walk.thrown, n_limit, n_keepHead);
        ofThrown.walk(walk.thrown);
        if (ofThrown.threw) {
            return ScriptValueText::Outcome::Made;
        }
        walk.text = ofThrown.text;
        walk.cut = ofThrown.cut;
        walk.failed = ofThrown.failed;
    }
    if (walk.failed) {
        return ScriptValueText::Outcome::Failed;
    }
    if (walk.cut) {
        if (n_keepHead) {
            *n_text = walk.text + ScriptValueText::CUT;
        }
        return ScriptValueText::Outcome::TooLong;
    }
    *n_text = walk.text;
    return ScriptValueText::Outcome::Made;
}

} // namespace

qint64 ScriptValueText::lengthOf(const QScriptValue &n_string)
{
    // A string's wrapper object answers its length from the string itself.
    return qint64(n_string.toObject().property(LENGTH).toNumber());
}

ScriptValueText::Outcome ScriptValueText::whole(
    const QScriptValue &n_value, int n_limit, QString *n_text)
{
    return textOf(n_value, n_limit, false, n_text);
}

ScriptValueText::Outcome ScriptValueText::head(
    const QScriptValue &n_value, int n_limit, QString *n_text)
{
    return textOf(n_value, n_limit, true, n_text);
}

QString ScriptValueText::errorMessage(const QScriptValue &n_thrown)
{
    QString message;
    if (head(n_thrown, MAX_MESSAGE, &message) == Outcome::Failed) {
        return QStringLiteral("The text of the error could not be made");
    }
    return message;
}

ScriptValueText::Builtins ScriptValueText::Builtins::of(QScriptEngine *n_engine)
{
    if (const ScriptRunAgent *agent = ScriptRunAgent::find(n_engine)) {
        return agent->builtins();
    }
    return present(n_engine);
}

ScriptValueText::Builtins ScriptValueText::Builtins::present(QScriptEngine *n_engine)
{
    return { n_engine->newArray().prototype().property(TO_STRING),
        n_engine->globalObject()
            .property(QStringLiteral("Error"))
            .property(QStringLiteral("prototype"))
            .property(TO_STRING),
        n_engine->toObject(QScriptValue(n_engine, QString()))
            .prototype()
            .property(QStringLiteral("substring")) };
}
