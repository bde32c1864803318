/*
 * Runs bodies on a bare engine in a separate process, so that a crash, runaway memory or an
 * endless script ends that process and not the caller. start() sends a request over a socket;
 * finish() waits for the answer under limits on time, or abandon() gives it up. One of the two has
 * to follow each start(), or a late answer would be taken for the next request's. m_server does
 * the work while m_standby waits, already started, to take its place. Each process is this same
 * executable, started again with a flag, and is reaped before its Server is overwritten.
 */
#include "ComparedEngineProcess.h"

#include "ComparedEngineProtocol.h"
#include "ComparedEngineServer.h"

#include <QList>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Protocol = ComparedEngineProtocol;

// How often a wait for an answer looks at the limits.
const int LOOK_MS = 20;
// How much of what the process wrote is read to tell why it ended.
const int LOG_READ = 65536;

// The process runs under AddressSanitizer as the fuzz target does, so its memory is bounded by
// the sanitizer's own limit, the address space being mostly the sanitizer's shadow. A crash is
// left a plain signal, and a report is neither symbolized nor stacked: nothing of it is a
// finding, and the engine's allocations cost less without their stacks.
QByteArray sanitizerOptions()
{
    return QByteArrayLiteral("ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:"
                             "hard_rss_limit_mb=")
        + QByteArray::number(ComparedEngineProcess::MEMORY_LIMIT_MB)
        + QByteArrayLiteral(":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                            "handle_abort=0:symbolize=0:malloc_context_size=0:"
                            "quarantine_size_mb=16:disable_coredump=1");
}

// Nanoseconds in 64 bits: 2 s and 5 ns give 2000000005. The cast comes before the product, so that
// it is made in 64 bits whatever the width of time_t.
qint64 nowNs(clockid_t n_clock)
{
    timespec now {};
    if (clock_gettime(n_clock, &now) != 0) {
        return 0;
    }
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The fuzz target's environment with the process's own sanitizer options.
QList<QByteArray> environment()
{
    QList<QByteArray> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        // 13 is the length of "ASAN_OPTIONS=". An inherited entry is left out, not merely followed
        // by the new one, because a lookup usually finds the first of two entries with the same
        // name.
        if (std::strncmp(*variable, "ASAN_OPTIONS=", 13) != 0) {
            variables.append(QByteArray(*variable));
        }
    }
    variables.append(sanitizerOptions());
    return variables;
}

QString signalText(int n_signal)
{
    return QStringLiteral("signal %1 (%2)")
        .arg(n_signal)
        .arg(QString::fromLocal8Bit(strsignal(n_signal)));
}

} // namespace

ComparedEngineProcess::~ComparedEngineProcess()
{
    // An idle process ends at the end of its socket; a busy one is ended.
    if (m_server.running()) {
        // Without the kill, reap() would wait for a busy process to finish its script, which may
        // never happen.
        reap(&m_server, m_sent && !answered());
    }
    if (m_standby.running()) {
        reap(&m_standby, false);
    }
}

void ComparedEngineProcess::start(const RelationBodyGrammar::Body &n_body,
    const QStringList &n_declaredNames, double n_input, BareEngineRun::Engine n_engine)
{
    Protocol::Request request;
    request.body = n_body;
    request.declaredNames = n_declaredNames;
    request.input = n_input;
    request.engine = n_engine;
    const QByteArray frame = Protocol::requestFrame(request);
    m_received.clear();
    m_sent = false;
    m_unsent.clear();
    // A second try where the process was gone since its last answer (killed from outside).
    for (int attempt = 0; attempt < 2 && !m_sent; ++attempt) {
        if (!m_server.running()) {
            m_server = standby();
        }
        if (!m_server.running()) {
            m_unsent = QStringLiteral("its process could not be started: %1")
                           .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        // Taken anew for each attempt, as every process has a work clock of its own, and before
        // the write, so that reading the request counts as work.
        m_startWallNs = nowNs(CLOCK_MONOTONIC);
        m_startWorkNs = workNs();
        m_sent = Protocol::writeAll(m_server.socket, frame);
        // The failed process is reaped, which leaves m_server not running, so the second attempt
        // takes the standby. If that fails too, finish() hands out the reason kept in m_unsent.
        if (!m_sent) {
            m_unsent = reap(&m_server, false);
        }
    }
    // standby() has normally started the next process already; this tries again where that failed.
    if (!m_standby.running()) {
        m_standby = spawned();
    }
}

ComparedEngineProcess::Result ComparedEngineProcess::finish()
{
    m_finishNs = nowNs(CLOCK_MONOTONIC);
    if (!m_sent) {
        return ended(End::Crashed, m_unsent);
    }
    // From here on the request is no longer pending, so a later abandon() does nothing and the
    // destructor does not kill an idle process.
    m_sent = false;
    m_workedMs = 0;
    while (!answered()) {
        pollfd readable { m_server.socket, POLLIN, 0 };
        // Wakes at the first bytes or after LOOK_MS, so a silent process is still held to the
        // limits. A wait broken by a signal goes on to the same checks.
        const int ready = poll(&readable, 1, LOOK_MS);
        if (ready < 0 && errno != EINTR) {
            replace(true);
            return ended(End::Crashed, QStringLiteral("its answer could not be read"));
        }
        if (tooLong()) {
            replace(true);
            return ended(End::Crashed, QStringLiteral("its answer was too long to be read"));
        }
        // The socket may close right behind a complete answer, so the end counts as a crash only
        // if the answer is not whole.
        if (ready > 0 && !receive() && !answered()) {
            // The process has ended, and its clock stays until it is reaped.
            m_workedMs = workedMs();
            const QString why = replace(false);
            // Only the sanitizer's line in the log, which reap() adds to the reason, tells the
            // memory limit from another end.
            const bool pastMemory = why.contains(QLatin1String("rss limit"));
            return ended(pastMemory ? End::PastMemory : End::Crashed, why);
        }
        // Stored before any replace(), after which the work clock would be that of the new
        // process.
        m_workedMs = workedMs();
        if (m_workedMs > WORK_LIMIT_MS) {
            replace(true);
            return ended(End::PastTime,
                QStringLiteral("it worked past its limit of %1 ms on the processor")
                    .arg(WORK_LIMIT_MS));
        }
        // Catches a process that waits or gets no processor time, whose work clock hardly moves.
        if ((nowNs(CLOCK_MONOTONIC) - m_startWallNs) / 1000000 > WALL_LIMIT_MS) {
            replace(true);
            return ended(End::PastTime,
                QStringLiteral("it ran past its limit of %1 ms on the wall").arg(WALL_LIMIT_MS));
        }
    }
    m_workedMs = workedMs();
    // Made before the answer is decoded and a retiring process replaced, so neither counts in the
    // times reported.
    Result result = ended(End::Answered, QString());
    Protocol::Answer answer;
    const bool read = Protocol::readAnswer(m_received.mid(Protocol::HEAD), &answer);
    // Kept only while a run is under way: an input's run ends holding no more than it started
    // with, as libFuzzer's check for leaks counts.
    m_received = QByteArray();
    if (!read) {
        replace(true);
        return ended(End::Crashed, QStringLiteral("its answer could not be read"));
    }
    result.outcome = answer.outcome;
    result.notCompared = answer.unsent;
    // A retiring process ends by itself, so it is waited for without a kill.
    if (answer.retiring) {
        replace(false);
    }
    return result;
}

// Takes an answer that has already arrived, which lets the process serve on. Otherwise the process
// is killed, since its late answer would be read as the next request's. It looks at the socket
// once and does not wait for an answer.
void ComparedEngineProcess::abandon()
{
    if (!m_sent) {
        return;
    }
    m_sent = false;
    receive();
    Protocol::Answer answer;
    const bool answeredWhole
        = answered() && Protocol::readAnswer(m_received.mid(Protocol::HEAD), &answer);
    m_received = QByteArray();
    if (!answeredWhole) {
        replace(true);
    } else if (answer.retiring) {
        replace(false);
    }
}

ComparedEngineProcess::Server ComparedEngineProcess::spawned()
{
    Server server;
    int pair[2];
    // Close-on-exec keeps both ends out of every other process started. A standby holding a copy
    // would keep the socket open after this side closed it, and the server would never see its
    // end. The copy made on standard input below does not carry the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return server;
    }
    // A file in memory takes the error output, so the process can write a long report without
    // blocking on a reader, and it can be read after the process has ended.
    server.log = memfd_create("compared-engine-log", MFD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (server.log >= 0) {
        posix_spawn_file_actions_adddup2(&actions, server.log, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    QByteArray program = QByteArrayLiteral("/proc/self/exe");
    // Kept in named variables because the argument array points into their buffers, which must
    // live until the spawn returns.
    QByteArray flag = QByteArray(ComparedEngineServer::FLAG) + QByteArray::number(qint64(getpid()));
    char *arguments[] = { program.data(), flag.data(), nullptr };
    QList<QByteArray> variables = environment();
    std::vector<char *> pointers;
    for (QByteArray &variable : variables) {
        pointers.push_back(variable.data());
    }
    pointers.push_back(nullptr);
    const int failed = posix_spawn(
        &server.pid, program.constData(), &actions, nullptr, arguments, pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, recv() would not report the end of the stream when the process
    // ends.
    close(pair[1]);
    if (failed != 0) {
        close(pair[0]);
        if (server.log >= 0) {
            close(server.log);
        }
        // posix_spawn returns its error instead of setting errno, which start() reads for its
        // message. Set last, as the calls to close() could change it.
        errno = failed;
        return Server();
    }
    server.socket = pair[0];
    if (clock_getcpuclockid(server.pid, &server.workClock) != 0) {
        // Without the process's own clock, its time on the wall stands for its work.
        server.workClock = CLOCK_MONOTONIC;
    }
    return server;
}

// Hands over the waiting process, or a new one if none waits, and starts the next at once. The
// caller owns what it gets, and it may be not running if the spawn failed.
ComparedEngineProcess::Server ComparedEngineProcess::standby()
{
    const Server waiting = m_standby.running() ? m_standby : spawned();
    m_standby = spawned();
    return waiting;
}

// Takes all that has arrived without blocking. True means the socket is open and empty for now,
// false that it has ended or failed; bytes read before the end stay in m_received.
bool ComparedEngineProcess::receive()
{
    char chunk[65536];
    for (;;) {
        const ssize_t read = recv(m_server.socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (read > 0) {
            m_received.append(chunk, int(read));
            continue;
        }
        if (read < 0 && errno == EINTR) {
            continue;
        }
        return read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Judges by the length announced in the head, so an oversized answer is turned away before its
// body has been collected.
bool ComparedEngineProcess::tooLong() const
{
    return m_received.size() >= Protocol::HEAD
        && Protocol::messageLength(m_received.left(Protocol::HEAD)) > Protocol::MAX_MESSAGE;
}

bool ComparedEngineProcess::answered() const
{
    if (m_received.size() < Protocol::HEAD) {
        return false;
    }
    const quint32 length = Protocol::messageLength(m_received.left(Protocol::HEAD));
    // The sum is made in 64 bits, so a huge announced length cannot wrap round and pass for a
    // complete answer. A length of 10 needs HEAD + 10 bytes.
    return m_received.size() >= Protocol::HEAD + qint64(length);
}

qint64 ComparedEngineProcess::workNs() const
{
    return nowNs(m_server.workClock);
}

qint64 ComparedEngineProcess::workedMs() const
{
    // A difference, because one process serves many requests and its clock runs on through all of
    // them. Part milliseconds are dropped: 7900000 ns give 7.
    return (workNs() - m_startWorkNs) / 1000000;
}

QString ComparedEngineProcess::replace(bool n_kill)
{
    m_received = QByteArray();
    const QString why = reap(&m_server, n_kill);
    m_server = standby();
    return why;
}

// Ends a running process, frees its descriptors and tells why it ended. Must not be called on a
// Server that is not running.
QString ComparedEngineProcess::reap(Server *n_server, bool n_kill)
{
    if (n_kill) {
        kill(n_server->pid, SIGKILL);
    }
    // Closed before the wait: an idle process ends only when it sees the end of its socket, so the
    // other order would wait forever.
    close(n_server->socket);
    int status = 0;
    while (waitpid(n_server->pid, &status, 0) < 0 && errno == EINTR) { }
    QString why;
    if (WIFSIGNALED(status)) {
        why = QStringLiteral("its process ended by ") + signalText(WTERMSIG(status));
    } else {
        why = QStringLiteral("its process ended with exit status %1").arg(WEXITSTATUS(status));
    }
    // Read after the process has ended, when its report is complete, and before the log is closed.
    const QString reported = sanitizerLine(*n_server);
    if (!reported.isEmpty()) {
        why += QStringLiteral(": ") + reported;
    }
    if (n_server->log >= 0) {
        close(n_server->log);
    }
    *n_server = Server();
    return why;
}

QString ComparedEngineProcess::sanitizerLine(const Server &n_server)
{
    if (n_server.log < 0) {
        return QString();
    }
    QByteArray written(LOG_READ, Qt::Uninitialized);
    // Reads from offset 0 explicitly, as the process shares this descriptor's file position and
    // its writes have moved it to the end.
    const ssize_t read = pread(n_server.log, written.data(), size_t(written.size()), 0);
    written.resize(read > 0 ? int(read) : 0);
    for (const QByteArray &line : written.split('\n')) {
        // AddressSanitizer's reports and its memory limit, and UndefinedBehaviorSanitizer's.
        for (const char *mark : { "AddressSanitizer: ", "runtime error: " }) {
            const int at = line.indexOf(mark);
            if (at >= 0) {
                // Drops what stands before the mark: "==7==ERROR: AddressSanitizer: SEGV" becomes
                // "AddressSanitizer: SEGV". The first marked line wins.
                return QString::fromLocal8Bit(line.mid(at)).trimmed();
            }
        }
    }
    return QString();
}

ComparedEngineProcess::Result ComparedEngineProcess::ended(End n_end, const QString &n_why)
{
    Result result;
    result.end = n_end;
    result.notCompared = n_why;
    result.wallMs = (nowNs(CLOCK_MONOTONIC) - m_startWallNs) / 1000000;
    // The stored figure is used because m_server may already be another process by now.
    result.workMs = m_workedMs;
    result.waitedMs = (nowNs(CLOCK_MONOTONIC) - m_finishNs) / 1000000;
    return result;
}
