#ifndef SCRIPTBACKTRACE_H
#define SCRIPTBACKTRACE_H

#include <QString>
#include <QStringList>

class QScriptContext;

// The backtrace of a script error as the engine writes it (QScriptContext::backtrace): one
// line per frame, innermost first, each the function's name, its arguments and its line. The
// engine copies every argument's text in full, so a deep recursion or a call with thousands of
// long arguments would take gigabytes; here at most MAX_FRAMES frames are kept, the arguments
// of a frame take at most MAX_FRAME_TEXT characters and a whole line MAX_LINE_TEXT. What passes
// a limit is left out and "..." stands in its place; an argument too long for the frame is left
// out without its text being made (ScriptValueText). Within the limits the lines are the
// engine's, character for character.
class ScriptBacktrace
{
public:
    static constexpr int MAX_FRAMES = 100;
    static constexpr int MAX_FRAME_TEXT = 1000;
    static constexpr int MAX_LINE_TEXT = 2000;

    // The frames from n_context outwards. An argument's text may be its own script code.
    static QStringList of(QScriptContext *n_context);

private:
    ScriptBacktrace() = delete;
};

#endif // SCRIPTBACKTRACE_H
