#ifndef COMPAREDENGINESERVER_H
#define COMPAREDENGINESERVER_H

#include <QtGlobal>

// The process the engines a relation body is compared with run in: the fuzz target's own
// executable started again by ComparedEngineProcess with FLAG and the fuzz target's process id.
// It answers each request on its standard input, a socket, with the outcome of a run on a fresh
// engine (BareEngineRun), until the socket ends or the fuzz target that started it ends. A crash
// of the script engine ends this process alone, as a plain signal: it makes no core file.
class ComparedEngineServer
{
public:
    // The flag, followed by the process id of the fuzz target that starts the server.
    static const char *const FLAG;

    [[noreturn]] static void serve(qint64 n_parent);

private:
    ComparedEngineServer() = delete;
};

#endif // COMPAREDENGINESERVER_H
