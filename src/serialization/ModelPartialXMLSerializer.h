#ifndef MODELPARTIALXMLSERIALIZER_H
#define MODELPARTIALXMLSERIALIZER_H

#include "ModelXMLSerializer.h"

#include <QList>

// Writer of a model file that holds only chosen parts of a model, with or without the class
// hierarchy. The model saves itself as into the full writer; the document is cut when written.
class ModelPartialXMLSerializer : public ModelXMLSerializer
{
public:
    enum serializerParts {
        PART_CLASSES = 0,
        PART_PARAMETERS = 1,
        PART_CONSTRAINTS = 2,
        PART_RULES = 3,
        PART_RELATIONS = 4,
        PART_WHOLE_MODEL = 5
    };

    ModelPartialXMLSerializer();
    ~ModelPartialXMLSerializer() override;

    void saveToFile(QFile &n_file) const override;

    void useHierarchy(bool n_useHierarchy);
    void setSaveFlags(const QList<serializerParts> &n_parts);
    QDomDocument prepareDocument() const;

private:
    void prepareDocumentWithHierarchy() const;
    void removeAllBelowModel(const QString &n_tagName) const;
    void removeRules() const;
    void removeConstraints() const;
    void removeParameters() const;
    void removeRelations() const;
    void takeClasses(QDomDocument &n_target) const;
    void takeItems(
        QDomDocument &n_target, const QString &n_sectionTag, const QString &n_itemTag) const;
    void takeParameters(QDomDocument &n_target) const;
    void takeConstraints(QDomDocument &n_target) const;
    void takeRules(QDomDocument &n_target) const;
    void takeRelations(QDomDocument &n_target) const;

    QList<serializerParts> m_parts;
    bool m_useHierarchy;
};

#endif // MODELPARTIALXMLSERIALIZER_H
