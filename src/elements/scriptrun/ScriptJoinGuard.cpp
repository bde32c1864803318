#include "ScriptJoinGuard.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What each replacement keeps in its function's data, beside the original.
const QString TO_STRING = QStringLiteral("toString");
const QString TAKES_SEPARATOR = QStringLiteral("takesSeparator");

// The longest text the engine can hold.
constexpr quint64 LONGEST_TEXT = 2147483647;

qint64 textLengthOf(const QScriptValue &n_separator)
{
    return n_separator.isString() ? ScriptValueText::lengthOf(n_separator)
                                  : n_separator.toString().size();
}

// Whether the separators alone of n_array's text, joined by n_separatorLength characters,
// pass the longest text.
bool isTooLong(const QScriptValue &n_array, qint64 n_separatorLength)
{
    const quint64 length = ScriptValueText::lengthOfArray(n_array);
    return length > 1 && (length - 1) * quint64(n_separatorLength) > LONGEST_TEXT;
}

// Array.prototype.join(separator), toString() and toLocaleString(), each joining with ","
// unless given a separator.
QScriptValue join(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (self.isArray()) {
        qint64 separatorLength = 1;
        if (data.property(TAKES_SEPARATOR).toBool() && !arguments.isEmpty()
            && !arguments.at(0).isUndefined()) {
            if (!Replacement::toText(n_engine, data.property(TO_STRING), &arguments[0])) {
                return arguments.at(0);
            }
            separatorLength = textLengthOf(arguments.at(0));
        }
        if (isTooLong(self, separatorLength)) {
            return n_context->throwError(QScriptContext::RangeError, ScriptValueText::TOO_DEEP);
        }
    }
    return data.property(Replacement::ORIGINAL).call(self, arguments);
}

} // namespace

void ScriptJoinGuard::install(QScriptEngine *n_engine)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    if (!prototype.isObject()) {
        return;
    }
    const QScriptValue toString = n_engine->globalObject().property(QStringLiteral("String"));
    const auto dataFor = [&](bool n_takesSeparator) {
        QScriptValue data = n_engine->newObject();
        data.setProperty(TO_STRING, toString);
        data.setProperty(TAKES_SEPARATOR, n_takesSeparator);
        return data;
    };
    Replacement::replace<join>(n_engine, prototype, QStringLiteral("join"), 1, dataFor(true));
    Replacement::replace<join>(n_engine, prototype, QStringLiteral("toString"), 0, dataFor(false));
    Replacement::replace<join>(
        n_engine, prototype, QStringLiteral("toLocaleString"), 0, dataFor(false));
}
