#include "ScriptBacktrace.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptRunBound.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptContextInfo>
#include <QScriptEngine>
#include <QScriptValue>

namespace {

// The longest function name a whole line can show: a longer one fills the line with its head.
const int LONGEST_NAME = ScriptBacktrace::MAX_LINE_TEXT - ScriptValueText::CUT.size();

// Appends the text of n_argument to *n_text when it takes at most n_room characters; the text
// is measured before it is made.
bool appendArgument(const QScriptValue &n_argument, int n_room, QString *n_text)
{
    // The engine puts a string between quotes.
    const QString quote = n_argument.isString() ? QStringLiteral("'") : QString();
    QString text;
    if (n_room < 2 * quote.size()
        || ScriptValueText::whole(n_argument, n_room - 2 * quote.size(), &text)
            != ScriptValueText::Outcome::Made) {
        return false;
    }
    *n_text += quote + text + quote;
    return true;
}

QString functionName(QScriptContext *n_context, const QScriptContextInfo &n_info)
{
    const QString name = n_info.functionName();
    if (!name.isEmpty()) {
        return name;
    }
    if (n_context->parentContext() == nullptr) {
        return QStringLiteral("<global>");
    }
    if (n_info.functionType() == QScriptContextInfo::ScriptFunction) {
        return QStringLiteral("<anonymous>");
    }
    // A text given to eval runs in a frame without a function of its own.
    return n_context->callee().isValid() ? QStringLiteral("<native>") : QStringLiteral("<eval>");
}

// The frame of a function whose name alone is longer than a line: the head of the name, cut.
// The engine's description of the frame (QScriptContextInfo) would copy the whole name out of
// the engine once for every frame, so it is not asked for.
bool longNamedFrame(QScriptContext *n_context, QString *n_text)
{
    const QScriptValue callee = n_context->callee();
    if (!callee.isFunction()) {
        return false;
    }
    // A function's name is its own data property, which no script can replace.
    const QScriptValue name
        = ScriptBuiltins::original(callee.engine()).quietProperty(callee, QStringLiteral("name"));
    if (!name.isString() || ScriptValueText::lengthOf(name) <= LONGEST_NAME) {
        return false;
    }
    ScriptValueText::head(name, LONGEST_NAME, n_text);
    return true;
}

QString frameText(QScriptContext *n_context)
{
    QString text;
    if (longNamedFrame(n_context, &text)) {
        return text;
    }
    const QScriptContextInfo info(n_context);
    text = functionName(n_context, info);
    text += QLatin1Char('(');
    const int argumentsStart = text.size();
    const QStringList parameterNames = info.functionParameterNames();
    // The engine lists its own built-in functions without their arguments, and so a
    // replacement of one (ScriptBuiltinReplacement).
    const int count = ScriptBuiltinReplacement::isReplacement(n_context->callee())
        ? 0
        : n_context->argumentCount();
    for (int i = 0; i < count; ++i) {
        QString argument;
        if (i > 0) {
            argument += QStringLiteral(", ");
        }
        if (i < parameterNames.size()) {
            argument += parameterNames.at(i) + QStringLiteral(" = ");
        }
        const int room
            = ScriptBacktrace::MAX_FRAME_TEXT - (text.size() - argumentsStart) - argument.size();
        if (room < 0 || !appendArgument(n_context->argument(i), room, &argument)) {
            text += (i > 0 ? QStringLiteral(", ") : QString()) + ScriptValueText::CUT;
            break;
        }
        text += argument;
    }
    text += QStringLiteral(") at ");
    const QString fileName = info.fileName();
    if (!fileName.isEmpty()) {
        text += fileName + QLatin1Char(':');
    }
    text += QString::number(info.lineNumber());
    if (text.size() > ScriptBacktrace::MAX_LINE_TEXT) {
        // A new string, so that the long one goes.
        return text.left(ScriptValueText::headLength(text, LONGEST_NAME)) + ScriptValueText::CUT;
    }
    return text;
}

} // namespace

QStringList ScriptBacktrace::of(QScriptContext *n_context)
{
    QStringList frames;
    for (QScriptContext *context = n_context; context != nullptr;
         context = context->parentContext()) {
        if (frames.size() == MAX_FRAMES) {
            frames.append(ScriptValueText::CUT);
            break;
        }
        frames.append(frameText(context));
        // The frames' texts are script code of their own: once the run is past its bound, the
        // frames listed so far are all it reports.
        if (ScriptRunBound::remainingMs() == 0) {
            break;
        }
    }
    return frames;
}
