/*
 * Combines a relation with additional fields by inheriting from both; each constructor takes the
 * script engine for the relation part.
 */
#ifndef RELATIONDATAOBJ_H
#define RELATIONDATAOBJ_H

#include "AdditionalFields.h"
#include "RelationVertex.h"

// A relation with free-form extra fields.
class RelationDataObj : public RelationVertex, public AdditionalFields
{
public:
    explicit RelationDataObj(QScriptEngine *n_engine);
    RelationDataObj(const QString &n_id, const QString &n_code, QScriptEngine *n_engine);
    RelationDataObj(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, const QString &n_code,
        QScriptEngine *n_engine);
    RelationDataObj(const RelationDataObj &n_other, QScriptEngine *n_engine);
    // Chosen for a source known only as a RelationVertex; additional fields are then not copied,
    // even if the object has them.
    RelationDataObj(const RelationVertex &n_other, QScriptEngine *n_engine);
    ~RelationDataObj() override;
};

#endif // RELATIONDATAOBJ_H
