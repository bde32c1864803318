#include "ScriptBacktrace.h"

#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptContextInfo>
#include <QScriptValue>

namespace {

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

QString frameText(QScriptContext *n_context)
{
    const QScriptContextInfo info(n_context);
    QString text = functionName(n_context, info);
    text += QLatin1Char('(');
    const int argumentsStart = text.size();
    const QStringList parameterNames = info.functionParameterNames();
    const int count = n_context->argumentCount();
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
    // A function's name and a file's name are the engine's own, taken whole.
    if (text.size() > ScriptBacktrace::MAX_LINE_TEXT) {
        text.truncate(ScriptBacktrace::MAX_LINE_TEXT - ScriptValueText::CUT.size());
        text += ScriptValueText::CUT;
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
    }
    return frames;
}
