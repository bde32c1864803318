#ifndef BAREENGINERUN_H
#define BAREENGINERUN_H

#include "RelationBodyGrammar.h"
#include "RelationRunOutcome.h"

#include <QStringList>

// A body run on a QScriptEngine without any of the program's limits, as a relation runs it:
// the declared names set to null, the input set, the text evaluated as the program hands it to
// its engine (without U+FEFF), then either the text of the uncaught error or the output read
// back (null, undefined, NaN, Infinity and texts spelling them give no value, anything else the
// engine's own conversion). The engine's join, toString, toLocaleString and sort of
// Array.prototype are held undeletable first, as the program holds its own in their place: a
// delete of one answers false on both, and leaves the function in place.
class BareEngineRun
{
public:
    // A bare engine, or one carrying an agent that does nothing. An engine watched by any agent
    // runs other script code at a throw than a bare one: it reads the thrown value's lineNumber
    // (a getter there, a valueOf or toString of what it gives), and makes no backtrace texts for
    // an error leaving a callback of its own functions. The program's engine is watched.
    enum class Engine { Bare, WithEmptyAgent };

    static RelationRunOutcome run(const RelationBodyGrammar::Body &n_body,
        const QStringList &n_declaredNames, double n_input, Engine n_engine = Engine::Bare);

private:
    BareEngineRun() = delete;
};

#endif // BAREENGINERUN_H
