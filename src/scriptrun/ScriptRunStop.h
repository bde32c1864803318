// Whether a bounded run was stopped, and why.
#ifndef SCRIPTRUNSTOP_H
#define SCRIPTRUNSTOP_H

#include <QtGlobal>

// Whether a bounded run (ScriptRunBound) was stopped, and why: at its bound, or because the
// watch's own work failed in a call of the engine, which no C++ exception may pass through.
// Whoever stops a run tells it here, and this alone decides which reason a report gives.
class ScriptRunStop
{
public:
    enum class Reason { None, AtBound, OutOfMemory, Fault };

    bool isStopped() const { return m_reason != Reason::None; }
    bool isAtBound() const { return m_reason == Reason::AtBound; }
    Reason reason() const { return m_reason; }

    // Stops the run for n_reason: a failure of the watch's own work tells more than the bound
    // it came after; otherwise the first reason stays. None is no reason to stop: a stop, once
    // made, is never taken back here.
    void stopFor(Reason n_reason)
    {
        Q_ASSERT(n_reason != Reason::None);
        if (n_reason == Reason::None) {
            return;
        }
        if (!isStopped() || (isAtBound() && n_reason != Reason::AtBound)) {
            m_reason = n_reason;
        }
    }

private:
    Reason m_reason = Reason::None;
};

#endif // SCRIPTRUNSTOP_H
