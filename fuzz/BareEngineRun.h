#ifndef BAREENGINERUN_H
#define BAREENGINERUN_H

#include "RelationBodyGrammar.h"
#include "RelationRunOutcome.h"

#include <QStringList>

// A body run on a bare QScriptEngine, as a relation runs it without any of the program's
// limits: the declared names set to null, the input set, the text evaluated, then either the
// text of the uncaught error or the output read back (null, undefined, NaN, Infinity and texts
// spelling them give no value, anything else the engine's own conversion).
class BareEngineRun
{
public:
    static RelationRunOutcome run(const RelationBodyGrammar::Body &n_body,
        const QStringList &n_declaredNames, double n_input);

private:
    BareEngineRun() = delete;
};

#endif // BAREENGINERUN_H
