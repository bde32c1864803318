/*
 * Builds the graph vertex of a parameter and maintains its search record. The constructors fill
 * only this side of the links, so the given rules and constraints are not told about the
 * parameter. During a search setBFSParent keeps the parent rule and the path set in step, and
 * reset must run before a new search so that old parents and flags do not steer it.
 */
#include "ParameterVertexPtrConn.h"

#include "ConstraintVertexPtrConn.h"
#include "RuleVertexPtrConn.h"

ParameterVertexPtrConn::ParameterVertexPtrConn() = default;

ParameterVertexPtrConn::ParameterVertexPtrConn(
    const QString &n_id, QVariant::Type n_valueType, const QVariant &n_defaultValue)
    : ParameterVertexValue(n_id, n_valueType, n_defaultValue)
{
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType, const QVariant &n_defaultValue)
    : ParameterVertexValue(
        n_id, n_shortName, n_description, n_author, n_GUID, n_valueType, n_defaultValue)
{
}

// Links, parent and path set start empty because they refer to the vertices around the source, not
// around the copy.
ParameterVertexPtrConn::ParameterVertexPtrConn(const ParameterVertexPtrConn &n_other)
    : ParameterVertexValue(n_other)
    , IPtrLinkerInputEdges<RuleVertexPtrConn>()
    , IPtrLinkerOutputEdges<RuleVertexPtrConn>()
    , IPtrLinkerConstraintsEdges<ConstraintVertexPtrConn>()
    , IPtrBFSData<RuleVertexPtrConn>()
{
    // An explored copy has no parent, so setBFSParent turns down every rule until the flag is
    // cleared, for example by reset.
    m_isExplored = n_other.m_isExplored;
    m_isRequired = n_other.m_isRequired;
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const ParameterVertex &n_vertex)
    : ParameterVertexValue(n_vertex)
{
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
    const QVariant &n_defaultValue, const QList<RuleSharedPtr> &n_producingRules,
    const QList<RuleSharedPtr> &n_consumingRules)
    : ParameterVertexValue(n_id, n_valueType, n_defaultValue)
    , IPtrLinkerInputEdges<RuleVertexPtrConn>(n_producingRules)
    , IPtrLinkerOutputEdges<RuleVertexPtrConn>(n_consumingRules)
{
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
    const QVariant &n_defaultValue, const QList<ConstraintSharedPtr> &n_constraints)
    : ParameterVertexValue(n_id, n_valueType, n_defaultValue)
    , IPtrLinkerConstraintsEdges<ConstraintVertexPtrConn>(n_constraints)
{
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const QString &n_id, QVariant::Type n_valueType,
    const QVariant &n_defaultValue, const QList<RuleSharedPtr> &n_producingRules,
    const QList<RuleSharedPtr> &n_consumingRules, QList<ConstraintSharedPtr> n_constraints)
    : ParameterVertexValue(n_id, n_valueType, n_defaultValue)
    , IPtrLinkerInputEdges<RuleVertexPtrConn>(n_producingRules)
    , IPtrLinkerOutputEdges<RuleVertexPtrConn>(n_consumingRules)
    , IPtrLinkerConstraintsEdges<ConstraintVertexPtrConn>(n_constraints)
{
}

ParameterVertexPtrConn::ParameterVertexPtrConn(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    QVariant::Type n_valueType, const QVariant &n_defaultValue,
    const QList<RuleSharedPtr> &n_producingRules, const QList<RuleSharedPtr> &n_consumingRules,
    const QList<ConstraintSharedPtr> &n_constraints)
    : ParameterVertexValue(
        n_id, n_shortName, n_description, n_author, n_GUID, n_valueType, n_defaultValue)
    , IPtrLinkerInputEdges<RuleVertexPtrConn>(n_producingRules)
    , IPtrLinkerOutputEdges<RuleVertexPtrConn>(n_consumingRules)
    , IPtrLinkerConstraintsEdges<ConstraintVertexPtrConn>(n_constraints)
{
}

ParameterVertexPtrConn::~ParameterVertexPtrConn() = default;

void ParameterVertexPtrConn::reset()
{
    // Flag and parent are cleared together: a flag left set without a parent would make
    // setBFSParent refuse all rules in the next search.
    m_isExplored = false;
    m_BFSParent.clear();
    m_pathSet.clear();
    resetValue();
    m_isRequired = false;
}

void ParameterVertexPtrConn::setBFSParent(RuleSharedPtr n_rule)
{
    if (n_rule.isNull()) {
        return;
    }
    const RulePathSet rulePath = n_rule->m_pathSet;
    // A parent that has since been destroyed counts as none, and the explored flag then decides.
    if (!m_BFSParent.toStrongRef().isNull()) {
        // The stored set already includes its parent, while the offered one does not yet include
        // n_rule. With 3 rules stored, an offer carrying 3 is refused and one carrying 2 is taken.
        if (m_pathSet.size() <= rulePath.size()) {
            return;
        }
    } else if (m_isExplored) {
        return;
    }
    m_BFSParent = n_rule.toWeakRef();
    m_pathSet = rulePath;
    // Inserted into this parameter's own set, after the assignment that replaces the old path; the
    // rule's set is left as it was. The cast gives the base type under which rules are put into
    // the path set.
    m_pathSet.insert(n_rule.staticCast<RuleVertex>());
}
