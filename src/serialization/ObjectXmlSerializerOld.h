#ifndef OBJECTXMLSERIALIZEROLD_H
#define OBJECTXMLSERIALIZEROLD_H

#include "ObjectXMLSerializer.h"

#include <QStringList>

// Field container of a rule, constraint or relation entry of the older flat format. It rewrites
// the positional lists of that format into the link and typed variable lists of format "2.0"
// each time such a field is asked for, so elements load themselves as from a current file.
class ObjectXmlSerializerOld : public ObjectXMLSerializer
{
public:
    ObjectXmlSerializerOld(const QString &n_tagName, const QDomDocument &n_document);
    ~ObjectXmlSerializerOld() override;

    QVariant getFieldValue(const QString &n_name) const override;
    QHash<QString, QVariant> getFieldsHash() const override;

    void setInputRelationNames(const QString &n_inputRelationNames);
    void setOutputRelationNames(const QString &n_outputRelationNames);

    static QString convertLinkedObjectsHash(
        const QStringList &n_linkedNames, const QStringList &n_linkedObjects);

private:
    QVariant rewrittenField(const QStringList &n_names, const QString &n_objectsAttribute) const;
    QVariant rewrittenVariables(
        const QString &n_namesAttribute, const QString &n_typesAttribute) const;

    QStringList m_inputNames;
    QStringList m_outputNames;
};

#endif // OBJECTXMLSERIALIZEROLD_H
