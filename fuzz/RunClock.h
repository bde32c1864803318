#ifndef RUNCLOCK_H
#define RUNCLOCK_H

#include <QtGlobal>

// The time a run has taken since the clock was made: on the wall, and on the processor of the
// thread that made it. A loaded machine stretches the first many times over, as the run waits
// for a processor; the second counts only the run's own work. A run that escaped its bound
// goes on working, so it shows on both.
class RunClock
{
public:
    RunClock();

    qint64 wallMs() const;
    qint64 processorMs() const;

private:
    qint64 m_wallStartNs;
    qint64 m_processorStartNs;
};

#endif // RUNCLOCK_H
