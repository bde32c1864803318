#include "ScriptBacktrace.h"

#include <QScriptContext>
#include <QScriptContextInfo>
#include <QScriptValue>

namespace {

const QString CUT = QStringLiteral("...");

// Appends the text of n_argument to *n_text when it takes at most n_room characters.
bool appendArgument(const QScriptValue &n_argument, int n_room, QString *n_text)
{
    if (n_argument.isString()) {
        // Its length is read from a wrapper, which does not copy the characters.
        const QScriptValue length = n_argument.toObject().property(QStringLiteral("length"));
        if (length.toNumber() + 2 > n_room) {
            return false;
        }
        *n_text += QLatin1Char('\'') + n_argument.toString() + QLatin1Char('\'');
        return true;
    }
    // An array's text has a comma between every two of its items.
    if (n_argument.isArray()
        && n_argument.property(QStringLiteral("length")).toNumber() > n_room + 1) {
        return false;
    }
    const QString text = n_argument.toString();
    if (text.size() > n_room) {
        return false;
    }
    *n_text += text;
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
            text += (i > 0 ? QStringLiteral(", ") : QString()) + CUT;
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
    return text;
}

} // namespace

QStringList ScriptBacktrace::of(QScriptContext *n_context)
{
    QStringList frames;
    for (QScriptContext *context = n_context; context != nullptr;
         context = context->parentContext()) {
        if (frames.size() == MAX_FRAMES) {
            frames.append(CUT);
            break;
        }
        frames.append(frameText(context));
    }
    return frames;
}
