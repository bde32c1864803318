// Puts a script value's text together as the engine does, within a limit and the run's bound.
#include "ScriptValueText.h"

#include "ScriptBuiltins.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptOwnTouch.h"
#include "ScriptPendingThrow.h"
#include "ScriptRun.h"
#include "ScriptStackRoom.h"
#include "ScriptTextVisit.h"

#include <QScriptEngine>
#include <QScriptString>
#include <QVarLengthArray>

const QString ScriptValueText::CUT = QStringLiteral("...");
const QString ScriptValueText::TOO_DEEP = QStringLiteral("Maximum call stack size exceeded.");

namespace {

const QString LENGTH = QStringLiteral("length");
const QString TO_STRING = QStringLiteral("toString");
const QString VALUE_OF = QStringLiteral("valueOf");
const QString NAME = QStringLiteral("name");
const QString MESSAGE = QStringLiteral("message");

// The errors of the script code run for a text, each taken as the outcome of the step that raised
// it. The engine's own exception is set aside meanwhile (an error a run ended with, whose text is
// being made) and held again afterwards; what the script raised is cleared, as, left in the
// engine, it would be raised in the script running around.
class StepErrors
{
public:
    explicit StepErrors(QScriptEngine *n_engine)
        : m_engine(n_engine)
        , m_setAside(n_engine, ScriptPendingThrow::WorkThrows::AreCleared)
    {
    }

    // Whether the last step threw.
    bool threw() const { return m_engine->hasUncaughtException(); }
    // What the step threw, as the engine has it (a getter that throws leaves its reading
    // without a value), cleared so that the next step's throw can be told.
    QScriptValue take() const
    {
        const QScriptValue thrown = m_engine->uncaughtException();
        m_engine->clearExceptions();
        return thrown;
    }

private:
    QScriptEngine *m_engine;
    ScriptPendingThrow m_setAside;
};

// What a walk made of a value.
struct Walked
{
    QString text;
    // Longer than the room: the text holds its head when that is kept.
    bool cut = false;
    // The engine could not make a text.
    bool failed = false;
    // Making the text threw `thrown`.
    bool threw = false;
    QScriptValue thrown;
    // The run was over before the text was whole.
    bool stopped = false;
};

// The text of one value within a limit, put together as the engine puts it together.
class TextWalk
{
public:
    TextWalk(QScriptEngine *n_engine, int n_limit, bool n_keepHead, const QVector<qint64> &n_joined)
        : m_builtins(ScriptBuiltins::original(n_engine))
        , m_room(qMax(0, n_limit))
        , m_keepHead(n_keepHead)
        , m_errors(n_engine)
        , m_run(ScriptRun::inProgressOn(n_engine))
    {
        m_joining.append(n_joined.constData(), n_joined.size());
    }

    Walked walk(const QScriptValue &n_value)
    {
        append(n_value);
        return std::move(m_walked);
    }

private:
    // False once the text goes no further: past the limit, not made, or thrown.
    bool append(const QScriptValue &n_value)
    {
        if (!n_value.isObject()) {
            return n_value.isString() ? appendString(n_value) : appendShort(n_value.toString());
        }
        if (ScriptStackRoom::isShort()) {
            return tooDeep();
        }
        if (isOver() || !readable(n_value, TO_STRING)) {
            return false;
        }
        const QScriptValue toString = n_value.property(TO_STRING);
        if (m_errors.threw()) {
            return noteThrown();
        }
        // The engine's own toString of an array or an error, which the script did not replace,
        // is followed here instead of being asked for the whole text.
        if (n_value.isArray() && toString.strictlyEquals(m_builtins.arrayToString)) {
            return appendArray(n_value);
        }
        if (n_value.isError() && toString.strictlyEquals(m_builtins.errorToString)) {
            return appendError(n_value);
        }
        const QScriptValue primitive = toPrimitive(n_value, toString);
        return !m_walked.threw && !m_walked.stopped && append(primitive);
    }

    bool appendShort(const QString &n_text)
    {
        if (n_text.size() <= m_room) {
            m_walked.text += n_text;
            m_room -= n_text.size();
            return true;
        }
        if (m_keepHead) {
            m_walked.text += n_text.leftRef(ScriptValueText::headLength(n_text, m_room));
        }
        return noteCut();
    }

    bool appendString(const QScriptValue &n_string)
    {
        const qint64 length = ScriptValueText::lengthOf(n_string);
        if (length <= m_room) {
            return appendMade(n_string.toString(), int(length));
        }
        if (m_keepHead && m_room > 0 && length <= ScriptValueText::MAX_MADE_TEXT) {
            const QScriptValue start = ScriptBuiltins::call(
                m_builtins.substring, n_string.toObject(), QScriptValueList() << 0 << m_room);
            const QString made = start.toString();
            if (made.size() != m_room) {
                m_walked.failed = true;
                return false;
            }
            m_walked.text += made.leftRef(ScriptValueText::headLength(made, m_room));
        }
        return noteCut();
    }

    // A text the engine made shorter than asked is one it could not make.
    bool appendMade(const QString &n_made, int n_length)
    {
        if (n_made.size() != n_length) {
            m_walked.failed = true;
            return false;
        }
        m_walked.text += n_made;
        m_room -= n_length;
        return true;
    }

    bool noteCut()
    {
        m_room = 0;
        m_walked.cut = true;
        return false;
    }

    // "name: message", "name" alone without a message, "Error: message" without a name, or
    // "Error", as the engine writes an error: the name is read and written before the message
    // is read.
    bool appendError(const QScriptValue &n_error)
    {
        if (isOver()) {
            return false;
        }
        // An error met again within its own text with no code of the script's run between, which
        // the engine would follow until it ends.
        const ScriptTextVisit visit = ScriptTextVisit::of(n_error, m_run);
        if (visit.isRepeatIn(m_writing)) {
            return tooDeep();
        }
        m_writing.append(visit);
        const bool going = appendNameAndMessage(n_error);
        m_writing.removeLast();
        return going;
    }

    bool appendNameAndMessage(const QScriptValue &n_error)
    {
        if (!readable(n_error, NAME)) {
            return false;
        }
        const QScriptValue name = n_error.property(NAME);
        if (m_errors.threw()) {
            return noteThrown();
        }
        if (!(isAbsent(name) ? appendShort(QStringLiteral("Error")) : append(name)) || isOver()
            || !readable(n_error, MESSAGE)) {
            return false;
        }
        const QScriptValue message = n_error.property(MESSAGE);
        if (m_errors.threw()) {
            return noteThrown();
        }
        return isAbsent(message) || (appendShort(QStringLiteral(": ")) && append(message));
    }

    // A property that no object of the chain has reads as an invalid value, which the engine
    // takes as undefined.
    static bool isAbsent(const QScriptValue &n_value)
    {
        return !n_value.isValid() || n_value.isUndefined();
    }

    // The items' texts between commas; an array met again inside itself adds nothing and an
    // item without a value adds nothing, as the engine joins them.
    bool appendArray(const QScriptValue &n_array)
    {
        const qint64 id = n_array.objectId();
        if (m_joining.contains(id)) {
            return true;
        }
        if (m_joining.size() >= ScriptValueText::MAX_TEXT_NESTING) {
            return tooDeep();
        }
        m_joining.append(id);
        const quint32 length = ScriptValueText::lengthOfArray(n_array);
        // Only a script that defined a property named by an index can have left a getter there.
        const bool itemsMayHaveGetters = ScriptDefinedIndexes::mayHold(n_array.engine());
        bool going = true;
        for (quint32 i = 0; i < length && going; ++i) {
            if ((i > 0 && !appendShort(QStringLiteral(","))) || isOver()
                || (itemsMayHaveGetters && !readable(n_array, QString::number(i)))) {
                going = false;
                break;
            }
            const QScriptValue item = n_array.property(i);
            if (m_errors.threw()) {
                going = noteThrown();
            } else if (!item.isNull() && !item.isUndefined()) {
                going = append(item);
            }
        }
        m_joining.removeLast();
        return going;
    }

    // The object's own toString, else its valueOf, when it gives a value that is no object;
    // else the engine's TypeError, as the engine converts an object to a text.
    QScriptValue toPrimitive(const QScriptValue &n_object, QScriptValue n_toString)
    {
        if (isOver()) {
            return QScriptValue();
        }
        if (n_toString.isFunction()) {
            if (ScriptOwnTouch::isRefusedHook(n_object, TO_STRING, n_toString)) {
                tooDeep();
                return QScriptValue();
            }
            const QScriptValue result = n_toString.call(n_object);
            if (m_errors.threw()) {
                noteThrown();
                return QScriptValue();
            }
            if (!result.isObject()) {
                return result;
            }
        }
        if (isOver() || !readable(n_object, VALUE_OF)) {
            return QScriptValue();
        }
        QScriptValue valueOf = n_object.property(VALUE_OF);
        if (m_errors.threw()) {
            noteThrown();
            return QScriptValue();
        }
        if (valueOf.isFunction()) {
            if (ScriptOwnTouch::isRefusedHook(n_object, VALUE_OF, valueOf)) {
                tooDeep();
                return QScriptValue();
            }
            const QScriptValue result = valueOf.call(n_object);
            if (m_errors.threw()) {
                noteThrown();
                return QScriptValue();
            }
            if (!result.isObject()) {
                return result;
            }
        }
        noteError(m_builtins.typeError, QStringLiteral("No default value"));
        return QScriptValue();
    }

    // Whether the run the text is made in is over; the walk then goes no further.
    bool isOver()
    {
        if (ScriptRun::isInnermostOver()) {
            m_walked.stopped = true;
        }
        return m_walked.stopped;
    }

    bool noteThrown()
    {
        m_walked.threw = true;
        m_walked.thrown = m_errors.take();
        return false;
    }

    // The engine raises an error of its own; made here without raising it, so that no error
    // pending in the engine is replaced.
    bool noteError(QScriptValue n_constructor, const QString &n_message)
    {
        m_walked.threw = true;
        m_walked.thrown = n_constructor.construct(QScriptValueList() << n_message);
        if (m_errors.threw()) {
            m_walked.thrown = m_errors.take();
        }
        return false;
    }

    bool tooDeep() { return noteError(m_builtins.rangeError, ScriptValueText::TOO_DEEP); }

    // Whether n_name of n_object may be read: not where its getter is one of the engine's own
    // functions that read their object again (ScriptOwnTouch), which could call itself there
    // without end. That read is refused as the program refuses a recursion without end.
    bool readable(const QScriptValue &n_object, const QString &n_name)
    {
        return !ScriptOwnTouch::refusedGetter(n_object, n_name).isValid() || tooDeep();
    }

    const ScriptBuiltins m_builtins;
    int m_room;
    bool m_keepHead;
    StepErrors m_errors;
    // The arrays being joined, outermost first.
    QVarLengthArray<qint64, 16> m_joining;
    // The run in progress on the engine, whose script code tells a repeat from a new visit.
    const ScriptRun *m_run;
    // The errors whose texts are being made, outermost first.
    QVarLengthArray<ScriptTextVisit, 16> m_writing;
    Walked m_walked;
};

QString headOf(const QString &n_text, int n_limit)
{
    return n_text.left(ScriptValueText::headLength(n_text, n_limit));
}

ScriptValueText::Outcome textOf(const QScriptValue &n_value, int n_limit, bool n_keepHead,
    QString *n_text, const QVector<qint64> &n_joined = QVector<qint64>())
{
    n_text->clear();
    QScriptEngine *engine = n_value.engine();
    if (engine == nullptr) {
        // A value made outside an engine is a plain one, whose text is at hand.
        const QString text = n_value.toString();
        if (text.size() <= n_limit) {
            *n_text = text;
            return ScriptValueText::Outcome::Made;
        }
        if (n_keepHead) {
            *n_text = headOf(text, n_limit) + ScriptValueText::CUT;
        }
        return ScriptValueText::Outcome::TooLong;
    }
    Walked walked = TextWalk(engine, n_limit, n_keepHead, n_joined).walk(n_value);
    if (walked.threw && !walked.stopped) {
        // The text of a value whose conversion throws is the text of what it threw; a second
        // throw there leaves it empty.
        walked = TextWalk(engine, n_limit, n_keepHead, n_joined).walk(walked.thrown);
        if (walked.threw && !walked.stopped) {
            return ScriptValueText::Outcome::Made;
        }
    }
    if (walked.stopped) {
        return ScriptValueText::Outcome::Stopped;
    }
    if (walked.failed) {
        return ScriptValueText::Outcome::Failed;
    }
    if (walked.cut) {
        if (n_keepHead) {
            *n_text = walked.text + ScriptValueText::CUT;
        }
        return ScriptValueText::Outcome::TooLong;
    }
    *n_text = walked.text;
    return ScriptValueText::Outcome::Made;
}

} // namespace

qint64 ScriptValueText::lengthOf(const QScriptValue &n_string)
{
    // A string's wrapper object answers its length from the string itself.
    return qint64(n_string.toObject().property(LENGTH).toNumber());
}

qint64 ScriptValueText::lengthOf(const QScriptValue &n_string, const QScriptString &n_lengthName)
{
    return qint64(n_string.toObject().property(n_lengthName).toNumber());
}

quint32 ScriptValueText::lengthOfArray(const QScriptValue &n_array)
{
    return n_array.property(LENGTH).toUInt32();
}

int ScriptValueText::headLength(const QString &n_text, int n_count)
{
    const int count = qBound(0, n_count, n_text.size());
    return count > 0 && n_text.at(count - 1).isHighSurrogate() ? count - 1 : count;
}

ScriptValueText::Outcome ScriptValueText::whole(
    const QScriptValue &n_value, int n_limit, QString *n_text, const QVector<qint64> &n_joined)
{
    return textOf(n_value, n_limit, false, n_text, n_joined);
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
