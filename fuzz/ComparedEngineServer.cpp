#include "ComparedEngineServer.h"

#include "BareEngineRun.h"
#include "ComparedEngineProcess.h"
#include "ComparedEngineProtocol.h"

#include <QByteArray>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

const char *const ComparedEngineServer::FLAG = "--compared-engine-server=";

namespace {

// What the process holds in memory, in MB, as the kernel counts it.
qint64 residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    const qint64 pages = fields.size() > 1 ? fields.at(1).toLongLong() : 0;
    return pages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace

void ComparedEngineServer::serve(qint64 n_parent)
{
    // Ends with the fuzz target, also where it ends without closing the socket (a finding's
    // abort, a kill); a crash here leaves no core file.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_SET_DUMPABLE, 0);
    if (getppid() != n_parent) {
        std::_Exit(0);
    }
    using Protocol = ComparedEngineProtocol;
    for (;;) {
        QByteArray message;
        Protocol::Request request;
        if (!Protocol::readFrame(STDIN_FILENO, &message)
            || !Protocol::readRequest(message, &request)) {
            std::_Exit(0);
        }
        Protocol::Answer answer;
        answer.outcome = BareEngineRun::run(
            request.body, request.declaredNames, request.input, request.engine);
        // Memory the allocator keeps from earlier runs would count against the next run's limit.
        answer.retiring = residentMb() > ComparedEngineProcess::MEMORY_LIMIT_MB / 2;
        if (!Protocol::writeAll(STDIN_FILENO, Protocol::answerFrame(answer)) || answer.retiring) {
            std::_Exit(0);
        }
    }
}
