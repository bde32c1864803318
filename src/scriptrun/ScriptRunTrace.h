// What the watch keeps of one run while it follows it.
#ifndef SCRIPTRUNTRACE_H
#define SCRIPTRUNTRACE_H

#include "ScriptThrowNotes.h"

#include <QScriptValue>
#include <QVarLengthArray>

class ScriptRun;

// What the watch of statements (ScriptRunWatch) keeps of one run while it follows it: where the
// run is, what it threw, and the engine's global object while a stand-in replaces it. Kept by
// the run (ScriptRunBound::Run), written by the watch.
struct ScriptRunTrace
{
    // The stand-in global object the watch puts on at the stop: not put yet, on, or taken off
    // again once the stop was settled (a run is stopped once; it is not put on again).
    enum class StandIn { NotPut, On, TakenOff };

    // The run traced.
    ScriptRun *run = nullptr;
    // The line of the statement running in the innermost frame, and of the statements that
    // called into it; kept inline, as every run enters at least its own frame.
    int line = -1;
    QVarLengthArray<int, 32> callerLines;
    // How many functions the run has entered, native ones included.
    int functionEntries = 0;
    ScriptThrowNotes::RunNotes throws;
    StandIn standIn = StandIn::NotPut;
    // While the stand-in is on: the engine's own global object and the prototype the script
    // gave it.
    QScriptValue ownGlobal;
    QScriptValue ownPrototype;
    // The trace of the run on the same engine this one nests in.
    ScriptRunTrace *outer = nullptr;
};

#endif // SCRIPTRUNTRACE_H
