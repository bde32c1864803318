#include "ScriptJoinGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptValueText.h"

#include <QScopeGuard>
#include <QScriptContext>
#include <QScriptEngine>
#include <QVector>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its function's data, beside the original.
const QString TO_STRING = QStringLiteral("toString");
const QString TO_NUMBER = QStringLiteral("toNumber");
const QString TAKES_SEPARATOR = QStringLiteral("takesSeparator");
const QString SEPARATOR_TEXT = QStringLiteral("separatorText");
// What marks the function that makes a separator's text (separatorText), in its data.
const QString MAKES_SEPARATOR_TEXT = QStringLiteral("makesSeparatorText");
// What a separator's stand-in holds (standInFor).
const QString SEPARATOR = QStringLiteral("separator");
const QString JOINED = QStringLiteral("joined");

// The longest text the engine can hold.
constexpr quint64 LONGEST_TEXT = 2147483647;

qint64 textLengthOf(const QScriptValue &n_separator)
{
    return n_separator.isString() ? ScriptValueText::lengthOf(n_separator)
                                  : n_separator.toString().size();
}

// The length the engine's join reads of n_joined when reading it runs no script code: an
// array's, or the value of a data property length of an object that is none, unless that value
// is an object. -1 when only script code could tell it (a getter, or the value's valueOf).
qint64 lengthOf(const QScriptValue &n_joined)
{
    if (n_joined.isArray()) {
        return ScriptValueText::lengthOfArray(n_joined);
    }
    const QScriptValue length = ScriptBuiltins::original(n_joined.engine())
                                    .quietProperty(n_joined, QStringLiteral("length"));
    return length.isValid() && !length.isObject() ? qint64(length.toUInt32()) : -1;
}

// Whether the separators alone of n_joined's text, joined by n_separatorLength characters,
// pass the longest text.
bool isTooLong(const QScriptValue &n_joined, qint64 n_separatorLength)
{
    const qint64 length = lengthOf(n_joined);
    return length > 1 && quint64(length - 1) * quint64(n_separatorLength) > LONGEST_TEXT;
}

QScriptValue tooLong(QScriptContext *n_context)
{
    return n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
}

// The toString of a separator's stand-in: the text of the separator that is an object, made
// once, where the engine makes it, and measured.
QScriptValue separatorText(
    QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    const QScriptValue standIn = n_context->thisObject();
    QScriptValue text = standIn.property(SEPARATOR);
    if (!Replacement::toText(n_engine, n_data.property(TO_STRING), &text)) {
        return text;
    }
    if (isTooLong(standIn.property(JOINED), textLengthOf(text))) {
        return tooLong(n_context);
    }
    return text;
}

// What the engine's join is given in place of a separator that is an object. The engine makes
// the separator's text only once it has marked the array as being joined, which an array
// within the separator's text then adds nothing for, and not at all for an array it is joining
// already: the stand-in's own toString makes it then.
QScriptValue standInFor(QScriptEngine *n_engine, const QScriptValue &n_data,
    const QScriptValue &n_array, const QScriptValue &n_separator)
{
    QScriptValue standIn = n_engine->newObject();
    // No setter a script put on Object.prototype meets these.
    standIn.setPrototype(n_engine->nullValue());
    standIn.setProperty(SEPARATOR, n_separator);
    standIn.setProperty(JOINED, n_array);
    standIn.setProperty(TO_STRING, n_data.property(SEPARATOR_TEXT));
    return standIn;
}

// The objects that are no arrays joinByItems is joining on this thread.
thread_local QVector<qint64> t_joining;

// n_value made a text or a number by the engine's String or Number in n_data, which may run the
// value's own script code.
QScriptValue converted(const QScriptValue &n_data, const QString &n_conversion,
    const QScriptValue &n_value)
{
    return n_data.property(n_conversion).call(QScriptValue(), QScriptValueList() << n_value);
}

// The engine's join of an object that is no array whose length only script code tells (a getter,
// or a valueOf), step for step: the separator's text, the length, read once, and the items'
// texts, each where the engine makes it, the text measured as it grows. An object met again
// within its own text adds nothing to it, as the engine has it. An error raised on the way ends
// the join with it, and so does the end of the run.
QScriptValue joinByItems(QScriptContext *n_context, QScriptEngine *n_engine,
    const QScriptValue &n_data, const QScriptValue &n_object)
{
    const qint64 id = n_object.objectId();
    if (t_joining.contains(id)) {
        return QScriptValue(n_engine, QString());
    }
    t_joining.append(id);
    const auto leave = qScopeGuard([]() { t_joining.removeLast(); });
    QString separator = QStringLiteral(",");
    const QScriptValue given = n_context->argument(0);
    if (!given.isUndefined()) {
        const QScriptValue text = given.isString() ? given : converted(n_data, TO_STRING, given);
        if (n_engine->hasUncaughtException()) {
            return text;
        }
        separator = text.toString();
    }
    const QScriptValue lengthValue = n_object.property(QStringLiteral("length"));
    if (n_engine->hasUncaughtException()) {
        return n_engine->uncaughtException();
    }
    const QScriptValue length
        = lengthValue.isNumber() ? lengthValue : converted(n_data, TO_NUMBER, lengthValue);
    if (n_engine->hasUncaughtException()) {
        return length;
    }
    const quint32 count = length.toUInt32();
    if (count > 1 && quint64(count - 1) * quint64(separator.size()) > LONGEST_TEXT) {
        return tooLong(n_context);
    }
    QString joined;
    for (quint32 k = 0; k < count; ++k) {
        if (Replacement::stopsRunIfOver(n_engine)) {
            return QScriptValue();
        }
        if (k > 0) {
            joined += separator;
        }
        const QScriptValue item = n_object.property(k);
        if (n_engine->hasUncaughtException()) {
            return n_engine->uncaughtException();
        }
        if (!item.isValid() || item.isUndefined() || item.isNull()) {
            continue;
        }
        const QScriptValue text = item.isString() ? item : converted(n_data, TO_STRING, item);
        if (n_engine->hasUncaughtException()) {
            return text;
        }
        if (quint64(joined.size()) + quint64(ScriptValueText::lengthOf(text)) > LONGEST_TEXT) {
            return tooLong(n_context);
        }
        joined += text.toString();
    }
    return QScriptValue(n_engine, joined);
}

// Array.prototype.join(separator), toString() and toLocaleString(), each joining with ","
// unless given a separator; join also joins an object that is no array, by its length.
QScriptValue join(QScriptContext *n_context, QScriptEngine *n_engine, const QScriptValue &n_data)
{
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    const bool takesSeparator = n_data.property(TAKES_SEPARATOR).toBool();
    if (takesSeparator && !self.isArray() && lengthOf(self) < 0) {
        return joinByItems(n_context, n_engine, n_data, self);
    }
    qint64 separatorLength = 1;
    if (takesSeparator && !arguments.isEmpty()
        && !arguments.at(0).isUndefined()) {
        if (arguments.at(0).isObject()) {
            arguments[0] = standInFor(n_engine, n_data, self, arguments.at(0));
            separatorLength = 0;
        } else {
            separatorLength = textLengthOf(arguments.at(0));
        }
    }
    if (isTooLong(self, separatorLength)) {
        return tooLong(n_context);
    }
    return n_data.property(Replacement::ORIGINAL).call(self, arguments);
}

} // namespace

bool ScriptJoinGuard::isJoin(const QScriptValue &n_function)
{
    const QScriptValue data = Replacement::dataOf(n_function);
    return data.isObject() && data.property(Replacement::ORIGINAL).isValid()
        && data.property(TAKES_SEPARATOR).isValid();
}

bool ScriptJoinGuard::isSeparatorText(const QScriptValue &n_function)
{
    const QScriptValue data = Replacement::dataOf(n_function);
    return data.isObject() && data.property(MAKES_SEPARATOR_TEXT).isValid();
}

void ScriptJoinGuard::install(QScriptEngine *n_engine)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    if (!prototype.isObject()) {
        return;
    }
    const QScriptValue toString = n_engine->globalObject().property(QStringLiteral("String"));
    QScriptValue textData = n_engine->newObject();
    textData.setProperty(TO_STRING, toString);
    textData.setProperty(MAKES_SEPARATOR_TEXT, true);
    const QScriptValue makesText = Replacement::newFunction<separatorText>(n_engine, 0, textData);
    const auto dataFor = [&](bool n_takesSeparator) {
        QScriptValue data = n_engine->newObject();
        data.setProperty(TO_STRING, toString);
        data.setProperty(TO_NUMBER, n_engine->globalObject().property(QStringLiteral("Number")));
        data.setProperty(TAKES_SEPARATOR, n_takesSeparator);
        data.setProperty(SEPARATOR_TEXT, makesText);
        return data;
    };
    Replacement::replace<join>(n_engine, prototype, QStringLiteral("join"), 1, dataFor(true));
    Replacement::replace<join>(n_engine, prototype, QStringLiteral("toString"), 0, dataFor(false));
    Replacement::replace<join>(
        n_engine, prototype, QStringLiteral("toLocaleString"), 0, dataFor(false));
}
