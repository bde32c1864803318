// Runs tasks each in a process of its own, forked from a prepared one, on every core.
#ifndef SWEEPPOOL_H
#define SWEEPPOOL_H

#include <QByteArray>
#include <QString>

#include <functional>

// A pool of workers, each forked from the process that made the engines, each forking one child a
// task: the child starts from the prepared state (an engine made before the fork, nothing run on
// it), runs the task, writes what it has to tell to a pipe as it goes and ends; whatever ends it
// (a signal of its own, its time limit, its memory limit), what it wrote before is kept. The time
// limit counts the processor time the child takes, not the time that passes, so that a machine
// kept busy by other work gives the same outcomes as a quiet one: a child is only given more
// time to take its share. A limit of the time that passes, many times longer, only ends a child
// that would wait for ever. A child
// writes "fault stack", "fault engine" or "fault other" before a segmentation fault ends it, as the
// faulting address tells (the guard below the C stack, the engine's own deliberate crash, anything
// else), and "fault abort" before an abort. Its standard output and error go nowhere: a built-in
// such as print writes there.
class SweepPool
{
public:
    // What a child left: how it ended (as waitpid tells) and what it wrote.
    struct Outcome
    {
        int status = 0;
        QByteArray output;

        bool endedBySignal() const;
        int signal() const;
        // Ended by its time limit (or, waiting, by the limit of the time that passes).
        bool ranLong() const;
    };

    // Runs in the child: task n_task, writing to n_fd.
    using Work = std::function<void(int n_task, int n_fd)>;
    // Runs in the pool's own process, for each task as its child ends, in no fixed order.
    using Collect = std::function<void(int n_task, const Outcome &n_outcome)>;
    // The time limit of a task: seconds of processor time.
    using Limit = std::function<int(int n_task)>;

    // n_jobs workers at once; each child may take n_memoryMb megabytes beyond what the prepared
    // process holds.
    SweepPool(int n_jobs, int n_memoryMb);

    // Runs tasks 0 to n_count - 1, telling its progress on the standard error under n_label.
    void run(int n_count, const Work &n_work, const Limit &n_limit, const Collect &n_collect,
        const QString &n_label) const;

    // Writes n_text whole to n_fd; what a child calls to tell.
    static void tell(int n_fd, const QByteArray &n_text);
    // Gives the calling child n_seconds of processor time from now, in place of what was left of
    // its limit: for a child that runs several steps, each of which may take as long.
    static void limitFromNow(int n_seconds);

private:
    int m_jobs;
    int m_memoryMb;
};

#endif // SWEEPPOOL_H
