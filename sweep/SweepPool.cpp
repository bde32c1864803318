// Runs tasks each in a process of its own, forked from a prepared one, on every core.
#include "SweepPool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QVector>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Where a child's fault note goes, and the bounds of the C stack it runs on: set in the child
// before its task starts, read by the signal handler.
int s_faultFd = -1;
uintptr_t s_stackLow = 0;
uintptr_t s_stackHigh = 0;

// The address the engine writes to when it crashes on purpose (out of memory among others).
const uintptr_t ENGINE_CRASH_ADDRESS = 0xbbadbeef;
// How far below the stack's lowest page a fault still counts as the stack running out: a frame
// may step over the guard page.
const uintptr_t STACK_SLACK = 1024 * 1024;

// The limit of the time that passes, as a share of the limit of processor time, and beyond it:
// a child that takes its share of a machine kept busy by many other processes is far inside it.
const int PASSING_TIMES = 10;
const int PASSING_MORE_SECONDS = 60;

void limitProcessorTime(int n_seconds)
{
    itimerval limit = {};
    limit.it_value.tv_sec = n_seconds;
    setitimer(ITIMER_PROF, &limit, nullptr);
    alarm(unsigned(n_seconds * PASSING_TIMES + PASSING_MORE_SECONDS));
}

void writeNote(const char *n_note)
{
    const ssize_t written = write(s_faultFd, n_note, strlen(n_note));
    (void)written;
}

// Only async-signal-safe calls: the handler runs on a stack of its own, notes the fault and
// returns; the handler was reset, so the fault comes again and ends the process by its signal.
void noteFault(int n_signal, siginfo_t *n_info, void *)
{
    if (n_signal == SIGABRT) {
        writeNote("fault abort\n");
        return;
    }
    const uintptr_t address = reinterpret_cast<uintptr_t>(n_info->si_addr);
    if (address == ENGINE_CRASH_ADDRESS) {
        writeNote("fault engine\n");
    } else if (address + STACK_SLACK >= s_stackLow && address < s_stackHigh) {
        writeNote("fault stack\n");
    } else {
        writeNote("fault other\n");
    }
}

void noteStackBounds()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return;
    }
    void *low = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    s_stackLow = reinterpret_cast<uintptr_t>(low);
    s_stackHigh = s_stackLow + size;
}

// What the process holds in its address space, in bytes.
qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
}

void prepareChild(int n_fd, int n_limitSeconds, qint64 n_memoryBytes)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_SET_DUMPABLE, 0);
    const rlimit noCore = { 0, 0 };
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit memory = { rlim_t(n_memoryBytes), rlim_t(n_memoryBytes) };
    setrlimit(RLIMIT_AS, &memory);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);

    s_faultFd = n_fd;
    static char alternateStack[256 * 1024];
    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_sigaction = noteFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int faultSignal : { SIGSEGV, SIGBUS, SIGABRT }) {
        sigaction(faultSignal, &action, nullptr);
    }
    // Both end the child by their default action.
    limitProcessorTime(n_limitSeconds);
}

bool readAll(int n_fd, QByteArray *n_into)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(n_fd, buffer, sizeof buffer);
        if (got > 0) {
            n_into->append(buffer, int(got));
        } else if (got == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

// A frame from a worker to the pool: the task, the status, the length of the output, the output.
struct FrameHead
{
    qint32 task;
    qint32 status;
    qint32 length;
};

[[noreturn]] void serve(std::atomic<int> *n_next, int n_count, int n_fd,
    const SweepPool::Work &n_work, const SweepPool::Limit &n_limit, qint64 n_memoryBytes)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (;;) {
        const int task = n_next->fetch_add(1);
        if (task >= n_count) {
            std::_Exit(0);
        }
        int channel[2];
        if (pipe(channel) != 0) {
            std::_Exit(1);
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            close(n_fd);
            prepareChild(channel[1], n_limit(task), n_memoryBytes);
            n_work(task, channel[1]);
            std::_Exit(0);
        }
        close(channel[1]);
        QByteArray output;
        readAll(channel[0], &output);
        close(channel[0]);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        const FrameHead head = { task, status, qint32(output.size()) };
        SweepPool::tell(
            n_fd, QByteArray(reinterpret_cast<const char *>(&head), sizeof head) + output);
    }
}

} // namespace

bool SweepPool::Outcome::endedBySignal() const
{
    return WIFSIGNALED(status);
}

int SweepPool::Outcome::signal() const
{
    return endedBySignal() ? WTERMSIG(status) : 0;
}

bool SweepPool::Outcome::ranLong() const
{
    return signal() == SIGPROF || signal() == SIGALRM;
}

SweepPool::SweepPool(int n_jobs, int n_memoryMb)
    : m_jobs(qMax(1, n_jobs))
    , m_memoryMb(n_memoryMb)
{
}

void SweepPool::tell(int n_fd, const QByteArray &n_text)
{
    const char *data = n_text.constData();
    qint64 left = n_text.size();
    while (left > 0) {
        const ssize_t written = write(n_fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        data += written;
        left -= written;
    }
}

void SweepPool::limitFromNow(int n_seconds)
{
    limitProcessorTime(n_seconds);
}

void SweepPool::run(int n_count, const Work &n_work, const Limit &n_limit, const Collect &n_collect,
    const QString &n_label) const
{
    if (n_count <= 0) {
        return;
    }
    auto *next = static_cast<std::atomic<int> *>(mmap(nullptr, sizeof(std::atomic<int>),
        PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    new (next) std::atomic<int>(0);
    const qint64 memoryBytes = addressSpace() + qint64(m_memoryMb) * 1024 * 1024;
    // Every child runs on the stack of this thread: its bounds are read once, here.
    noteStackBounds();
    fflush(stdout);
    fflush(stderr);

    struct Worker
    {
        pid_t pid;
        int fd;
        QByteArray pending;
    };
    QVector<Worker> workers;
    for (int i = 0; i < qMin(m_jobs, n_count); ++i) {
        int channel[2];
        if (pipe(channel) != 0) {
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(channel[0]);
            for (const Worker &other : workers) {
                close(other.fd);
            }
            serve(next, n_count, channel[1], n_work, n_limit, memoryBytes);
        }
        close(channel[1]);
        workers.append({ pid, channel[0], QByteArray() });
    }

    QElapsedTimer clock;
    clock.start();
    qint64 lastTold = 0;
    int done = 0;
    int open = workers.size();
    while (open > 0) {
        QVector<pollfd> polled;
        for (const Worker &worker : workers) {
            if (worker.fd >= 0) {
                polled.append({ worker.fd, POLLIN, 0 });
            }
        }
        if (poll(polled.data(), nfds_t(polled.size()), 1000) < 0 && errno != EINTR) {
            break;
        }
        for (Worker &worker : workers) {
            if (worker.fd < 0) {
                continue;
            }
            bool ready = false;
            for (const pollfd &p : polled) {
                ready = ready || (p.fd == worker.fd && p.revents != 0);
            }
            if (!ready) {
                continue;
            }
            char buffer[65536];
            const ssize_t got = read(worker.fd, buffer, sizeof buffer);
            if (got <= 0) {
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.pending.append(buffer, int(got));
            while (worker.pending.size() >= int(sizeof(FrameHead))) {
                FrameHead head;
                memcpy(&head, worker.pending.constData(), sizeof head);
                if (worker.pending.size() < int(sizeof head) + head.length) {
                    break;
                }
                Outcome outcome;
                outcome.status = head.status;
                outcome.output = worker.pending.mid(int(sizeof head), head.length);
                worker.pending.remove(0, int(sizeof head) + head.length);
                n_collect(head.task, outcome);
                ++done;
            }
        }
        if (clock.elapsed() - lastTold >= 5000) {
            lastTold = clock.elapsed();
            fprintf(stderr, "%s: %d of %d (%.0f a second)\n", qPrintable(n_label), done, n_count,
                done * 1000.0 / qMax<qint64>(1, lastTold));
        }
    }
    for (const Worker &worker : workers) {
        int status = 0;
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) { }
    }
    munmap(next, sizeof(std::atomic<int>));
    fprintf(stderr, "%s: %d of %d in %.1f s\n", qPrintable(n_label), done, n_count,
        clock.elapsed() / 1000.0);
}
