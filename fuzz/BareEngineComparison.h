#ifndef BAREENGINECOMPARISON_H
#define BAREENGINECOMPARISON_H

#include "RelationRunOutcome.h"

#include <QString>

// Compares how the program ended a body's run with how a bare engine ended it. Within the
// program's limits the two must agree: the same value, item by item (an error's sourceId left
// out, which each engine numbers its own way), or the same error text, which the program may
// cut after ScriptValueText::MAX_MESSAGE characters (keeping a surrogate pair whole). A run the
// program stopped, or a result it refused where the bare engine's value is near or past a
// limit, is not compared.
class BareEngineComparison
{
public:
    // Empty when the outcomes agree, else what differs.
    static QString difference(
        const RelationRunOutcome &n_program, const RelationRunOutcome &n_bare);
    // Whether two engines, neither of them the program's, ended a run alike: the same value,
    // item by item and the sourceId left out, or the same error text.
    static bool enginesAgree(const RelationRunOutcome &n_one, const RelationRunOutcome &n_other);
    // An outcome as a report shows it, long texts and lists cut.
    static QString describe(const RelationRunOutcome &n_outcome);

private:
    BareEngineComparison() = delete;
};

#endif // BAREENGINECOMPARISON_H
