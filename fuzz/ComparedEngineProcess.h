#ifndef COMPAREDENGINEPROCESS_H
#define COMPAREDENGINEPROCESS_H

#include "BareEngineRun.h"
#include "RelationBodyGrammar.h"
#include "RelationRunOutcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ctime>
#include <sys/types.h>

// The engines a relation body is compared with (BareEngineRun), run in a process of their own
// (ComparedEngineServer). A second process waits beside it, started and ready, to take its place
// at once where it ended, so that no run waits for a process to start. A bare engine
// crashes, or works on for minutes, on shapes the program is built to survive: there it ends
// that process alone, and the body is not compared. A run past its limits is killed: its work on
// the processor past WORK_LIMIT_MS, its time on the wall past WALL_LIMIT_MS (should the process
// hang without working), its memory past MEMORY_LIMIT_MB (AddressSanitizer's own limit, set in
// the process's environment). The process makes no core file and writes nothing on the
// terminal: what a sanitizer writes there is kept to tell why it ended.
class ComparedEngineProcess
{
public:
    // Two and a half times the fuzz bound of the program's own run: a bare engine that works
    // longer on a body the program ran to its end does work the program refuses or cuts short (a
    // join past any text, a list past the limits), and its answer would not be compared.
    static constexpr qint64 WORK_LIMIT_MS = 250;
    // Far past that work on a loaded machine; only a process that stopped working meets it.
    static constexpr qint64 WALL_LIMIT_MS = 30000;
    // Half the fuzz target's own limit, beside which it runs.
    static constexpr qint64 MEMORY_LIMIT_MB = 1024;

    // How a run ended.
    enum class End {
        Answered,
        // The process ended by a signal or a sanitizer, or its answer was not whole.
        Crashed,
        PastMemory,
        PastTime
    };

    struct Result
    {
        End end = End::Answered;
        RelationRunOutcome outcome;
        // Why the run gives no outcome to compare; empty where it does.
        QString notCompared;
        // Since the run started, on the wall and on the process's processor (its start
        // included, where the run started it), and how long finish() waited for it.
        qint64 wallMs = 0;
        qint64 workMs = 0;
        qint64 waitedMs = 0;
    };

    ComparedEngineProcess() = default;
    ComparedEngineProcess(const ComparedEngineProcess &) = delete;
    ComparedEngineProcess &operator=(const ComparedEngineProcess &) = delete;
    // Closes the socket, which ends the process, and waits for it.
    ~ComparedEngineProcess();

    // Starts a run of n_body on n_engine, which works while the caller goes on; finish() waits
    // for it.
    void start(const RelationBodyGrammar::Body &n_body, const QStringList &n_declaredNames,
        double n_input, BareEngineRun::Engine n_engine);
    Result finish();
    // Gives up the run started last, whose outcome is no longer wanted: the process is killed,
    // unless it has answered already, and started anew.
    void abandon();

private:
    // One process: its id, the socket it reads requests on and answers, the file its error
    // output goes to, and the clock of its work.
    struct Server
    {
        pid_t pid = -1;
        int socket = -1;
        int log = -1;
        clockid_t workClock = CLOCK_MONOTONIC;

        bool running() const { return pid > 0; }
    };

    // A process started; one not running, with errno set, where it could not be.
    static Server spawned();
    // The waiting process, which a new one replaces; a new one where none waits.
    Server standby();
    // Reads what the socket holds; false at its end or on an error.
    bool receive();
    // Whether a whole answer has come.
    bool answered() const;
    // Whether the answer coming is longer than any the protocol reads.
    bool tooLong() const;
    qint64 workNs() const;
    // The process's work since the run under way started.
    qint64 workedMs() const;
    // Kills n_server, or waits for it where it ends on its own, and tells how it ended.
    static QString reap(Server *n_server, bool n_kill);
    // The running process reaped, and the waiting one in its place.
    QString replace(bool n_kill);
    // The first line a sanitizer wrote before n_server ended, if any.
    static QString sanitizerLine(const Server &n_server);
    Result ended(End n_end, const QString &n_why);

    Server m_server;
    Server m_standby;
    // Whether the last start() reached the process.
    bool m_sent = false;
    QString m_unsent;
    qint64 m_startWallNs = 0;
    qint64 m_startWorkNs = 0;
    // The work of the run under way, as last looked at.
    qint64 m_workedMs = 0;
    qint64 m_finishNs = 0;
    QByteArray m_received;
};

#endif // COMPAREDENGINEPROCESS_H
