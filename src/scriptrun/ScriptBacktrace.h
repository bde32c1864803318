// The backtrace of a script error, taken at the throw and written as the engine writes it.
#ifndef SCRIPTBACKTRACE_H
#define SCRIPTBACKTRACE_H

#include <QScriptValue>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QScriptContext;

// The backtrace of a script error as the engine writes it (QScriptContext::backtrace): one line
// per frame, innermost first, each the function's name, its arguments and its line, within limits
// the engine does not keep: at most MAX_FRAMES frames, MAX_FRAME_TEXT characters of arguments a
// frame and MAX_LINE_TEXT a line, "..." standing for what passes a limit. An argument too long for
// its frame is left out without its text being made (ScriptValueText). Within the limits the lines
// are the engine's, character for character: a frame of a built-in function that keeps no
// arguments for it (join, defineProperty, forEach, and so a replacement of one,
// ScriptBuiltinReplacement) has an empty slot for each argument passed, and an array being joined
// at the throw has an empty text.
//
// The frames are taken where the error is thrown (at), running no script code; the lines are made
// from them afterwards (lines), as an argument's text may be its own script code
// (docs/relation-runs.md, "A thrown value's line, and the backtrace's arguments").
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
