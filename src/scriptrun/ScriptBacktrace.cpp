// Takes a script error's frames at the throw and writes them as the engine's backtrace lines.
#include "ScriptBacktrace.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptBuiltins.h"
#include "ScriptJoinGuard.h"
#include "ScriptRun.h"
#include "ScriptValueText.h"

#include <QScriptContext>
#include <QScriptContextInfo>
#include <QScriptEngine>

namespace {

// The longest function name a whole line can show: a longer one fills the line with its head.
// Worked out when asked, since the mark is another file's object, made at start-up too.
int longestName()
{
    return ScriptBacktrace::MAX_LINE_TEXT - ScriptValueText::CUT.size();
}

// Every argument after the first takes two characters at least, its separator: no more
// arguments than these can be written within a frame's text.
constexpr int MOST_ARGUMENTS_WRITTEN = ScriptBacktrace::MAX_FRAME_TEXT / 2 + 1;

// Appends the text of n_argument to *n_text when it takes at most n_room characters; the text
// is measured before it is made.
bool appendArgument(
    const QScriptValue &n_argument, int n_room, const QVector<qint64> &n_joined, QString *n_text)
{
    // The engine puts a string between quotes.
    const QString quote = n_argument.isString() ? QStringLiteral("'") : QString();
    QString text;
    if (n_room < 2 * quote.size()
        || ScriptValueText::whole(n_argument, n_room - 2 * quote.size(), &text, n_joined)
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
    if (!name.isString() || ScriptValueText::lengthOf(name) <= longestName()) {
        return false;
    }
    ScriptValueText::head(name, longestName(), n_text);
    return true;
}

} // namespace

ScriptBacktrace ScriptBacktrace::at(QScriptContext *n_context)
{
    ScriptBacktrace backtrace;
    for (QScriptContext *context = n_context; context != nullptr;
         context = context->parentContext()) {
        // The context the program calls script code from between evaluations is none of the
        // engine's frames.
        if (ScriptRun::isRunsOwnFrame(context)) {
            continue;
        }
        const QScriptValue callee = context->callee();
        if (backtrace.m_frames.size() < std::size_t(MAX_FRAMES)) {
            backtrace.m_frames.push_back(frameAt(context));
        } else {
            backtrace.m_cut = true;
        }
        // The engine knows the arrays it is joining, along the whole stack. Only a frame of the
        // program's own functions is asked for its this: the engine cannot tell it for every
        // frame of its own while it throws.
        if (ScriptJoinGuard::isJoin(callee)) {
            const QScriptValue self = context->thisObject();
            if (self.isArray()) {
                backtrace.m_joined.append(self.objectId());
            }
        }
    }
    return backtrace;
}

ScriptBacktrace::Frame ScriptBacktrace::frameAt(QScriptContext *n_context)
{
    Frame frame;
    if (longNamedFrame(n_context, &frame.opening)) {
        frame.longNamed = true;
        return frame;
    }
    const QScriptContextInfo info(n_context);
    frame.opening = functionName(n_context, info) + QLatin1Char('(');
    frame.parameterNames = info.functionParameterNames();
    frame.argumentCount = n_context->argumentCount();
    const bool emptySlots = ScriptBuiltinReplacement::isReplacement(n_context->callee());
    const int kept = qMin(frame.argumentCount, MOST_ARGUMENTS_WRITTEN);
    for (int i = 0; i < kept; ++i) {
        frame.arguments.append(emptySlots ? QScriptValue() : n_context->argument(i));
    }
    const QString fileName = info.fileName();
    if (!fileName.isEmpty()) {
        frame.place = fileName + QLatin1Char(':');
    }
    frame.line = info.lineNumber();
    return frame;
}

QString ScriptBacktrace::lineOf(const Frame &n_frame, int n_line) const
{
    if (n_frame.longNamed) {
        return n_frame.opening;
    }
    QString text = n_frame.opening;
    const int argumentsStart = text.size();
    for (int i = 0; i < n_frame.argumentCount; ++i) {
        QString argument;
        if (i > 0) {
            argument += QStringLiteral(", ");
        }
        if (i < n_frame.parameterNames.size()) {
            argument += n_frame.parameterNames.at(i) + QStringLiteral(" = ");
        }
        const int room = MAX_FRAME_TEXT - (text.size() - argumentsStart) - argument.size();
        if (room < 0 || i >= n_frame.arguments.size()
            || !appendArgument(n_frame.arguments.at(i), room, m_joined, &argument)) {
            text += (i > 0 ? QStringLiteral(", ") : QString()) + ScriptValueText::CUT;
            break;
        }
        text += argument;
    }
    text += QStringLiteral(") at ") + n_frame.place + QString::number(n_line);
    if (text.size() > MAX_LINE_TEXT) {
        // A new string, so that the long one goes.
        return text.left(ScriptValueText::headLength(text, longestName())) + ScriptValueText::CUT;
    }
    return text;
}

QStringList ScriptBacktrace::lines(int n_firstLine) const
{
    QStringList lines;
    for (const Frame &frame : m_frames) {
        lines.append(lineOf(frame, lines.isEmpty() ? n_firstLine : frame.line));
        // The arguments' texts are script code of their own: once the run is over, the frames
        // listed so far are all it reports.
        if (ScriptRun::isInnermostOver()) {
            return lines;
        }
    }
    if (m_cut) {
        lines.append(ScriptValueText::CUT);
    }
    return lines;
}
