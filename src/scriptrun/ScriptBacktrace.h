#ifndef SCRIPTBACKTRACE_H
#define SCRIPTBACKTRACE_H

#include <QScriptValue>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QScriptContext;

// The backtrace of a script error as the engine writes it (QScriptContext::backtrace): one
// line per frame, innermost first, each the function's name, its arguments and its line. The
// engine copies every argument's text in full, so a deep recursion or a call with thousands of
// long arguments would take gigabytes; here at most MAX_FRAMES frames are kept, the arguments
// of a frame take at most MAX_FRAME_TEXT characters and a whole line MAX_LINE_TEXT. What passes
// a limit is left out and "..." stands in its place; an argument too long for the frame is left
// out without its text being made (ScriptValueText). Within the limits the lines are the
// engine's, character for character.
//
// The frames are taken where the error is thrown (at), running no script code: their names,
// lines and argument values, and the arrays being joined then. The lines are made from them
// afterwards (lines), where an argument's text may be its own script code. The engine makes
// them at the throw: an argument the script changes in between (after a throw in a callback
// that a handler around the callback's caller catches) is written as it is when they are made.
// As the engine writes them, a frame of one of its built-in functions that keep no arguments
// for it (join, defineProperty, forEach), and so of a replacement of one
// (ScriptBuiltinReplacement), has an empty slot for each argument passed, and an array being
// joined at the throw has an empty text.
class ScriptBacktrace
{
public:
    static constexpr int MAX_FRAMES = 100;
    static constexpr int MAX_FRAME_TEXT = 1000;
    static constexpr int MAX_LINE_TEXT = 2000;

    // The frames from n_context outwards, as they stand.
    static ScriptBacktrace at(QScriptContext *n_context);

    bool isEmpty() const { return m_frames.empty(); }
    // The lines, the innermost placed at n_firstLine. An argument's text may be its own script
    // code: once the run in progress is over, the lines made so far are all given, the last one
    // cut where its arguments' texts were left unmade.
    QStringList lines(int n_firstLine) const;

private:
    struct Frame
    {
        // The function's name and "(", or, for a name longer than a line, the whole line.
        QString opening;
        bool longNamed = false;
        QStringList parameterNames;
        int argumentCount = 0;
        // The values of the arguments that can be written, an invalid one for an empty slot.
        QScriptValueList arguments;
        // The file's name and ":" when there is one.
        QString place;
        int line = -1;
    };

    static Frame frameAt(QScriptContext *n_context);
    QString lineOf(const Frame &n_frame, int n_line) const;

    // Kept by every run's notes, which mostly hold none: an empty one costs nothing to drop.
    std::vector<Frame> m_frames;
    // More frames than MAX_FRAMES stood there.
    bool m_cut = false;
    // The objects of the arrays being joined at the throw.
    QVector<qint64> m_joined;
};

#endif // SCRIPTBACKTRACE_H
