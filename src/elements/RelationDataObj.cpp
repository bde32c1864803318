/*
 * Passes construction on to RelationVertex and adds a set of additional fields, which is filled
 * here only when the source object has one.
 */
#include "RelationDataObj.h"

RelationDataObj::RelationDataObj(QScriptEngine *n_engine)
    : RelationVertex(n_engine)
{
}

RelationDataObj::RelationDataObj(
    const QString &n_id, const QString &n_code, QScriptEngine *n_engine)
    : RelationVertex(n_id, n_code, n_engine)
{
}

RelationDataObj::RelationDataObj(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    const QString &n_code, QScriptEngine *n_engine)
    : RelationVertex(n_id, n_shortName, n_description, n_author, n_GUID, n_code, n_engine)
{
}

// The script engine is the one passed by the caller, while the additional fields come from
// n_other.
RelationDataObj::RelationDataObj(const RelationDataObj &n_other, QScriptEngine *n_engine)
    : RelationVertex(n_other, n_engine)
    , AdditionalFields(n_other)
{
}

// A RelationVertex offers no additional fields, so they start empty.
RelationDataObj::RelationDataObj(const RelationVertex &n_other, QScriptEngine *n_engine)
    : RelationVertex(n_other, n_engine)
{
}

RelationDataObj::~RelationDataObj() = default;
