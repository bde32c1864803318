/*
 * Extends RelationDataObj with a relation kind, conversion of parameter types to and from string
 * lists, and saving and loading through serializer objects. The kind is held here, and load() and
 * save() are reached through ISerializebleObject. A shared pointer to the object itself can be had
 * only once a QSharedPointer owns it, so not inside a constructor.
 */
#ifndef RELATIONMODEL_H
#define RELATIONMODEL_H

#include "BaseRelationParent.h"
#include "ISerializebleObject.h"
#include "RelationDataObj.h"

#include <QEnableSharedFromThis>
#include <QSet>
#include <QStringList>
#include <QVector>

// The relation as the model holds it: kind, link to its relations storage, and the fields it
// hands to a model file and takes back.
class RelationModel : public RelationDataObj,
                      public BaseRelationParent,
                      public ISerializebleObject,
                      public QEnableSharedFromThis<RelationModel>
{
public:
    using RelationModelPtr = QSharedPointer<RelationModel>;

    // The four values fill the range 0 to 3, so check an integer before casting it: 4 has no
    // dependable result as a RelationType.
    enum RelationType {
        RELATION_SIMPLE = 0,
        RELATION_IFCLAUSE = 1,
        RELATION_CONSTR = 2,
        RELATION_PROG = 3
    };

    explicit RelationModel(QScriptEngine *n_engine);
    RelationModel(const QString &n_id, const QString &n_code, QScriptEngine *n_engine);
    RelationModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, const QString &n_code,
        QScriptEngine *n_engine);
    RelationModel(const RelationDataObj &n_other, QScriptEngine *n_engine);
    RelationModel(const RelationVertex &n_other, QScriptEngine *n_engine);
    // Copies everything but the engine; a storage binds the copy to its own.
    RelationModel(const RelationModel &n_other);
    ~RelationModel() override;

    RelationType getRelationType() const;
    void setRelationType(RelationModel::RelationType n_type);
    static QString getRelationTypeString(RelationModel::RelationType n_type);

    int getInputParametersCount();
    int getOutputParametersCount();

    static QStringList convertQVariantTypeListToStringTypeList(
        const QHash<QString, QVariant::Type> &n_types);
    // A QHash keeps no list order, so a trip through both conversions need not return the entries
    // in their first order.
    static QHash<QString, QVariant::Type> convertStringTypeListToQVariantTypeList(
        const QStringList &n_types);

    void load(const ISerializerObject &n_object) override;
    void save(ISerializerObject &n_object) override;

    static const QString TAG_NAME_RELATION;
    static const QString ATTRIBUTE_RELATION_NAME_OUT_OBJECT;
    static const QString ATTRIBUTE_RELATION_NAME_IN_OBJECT;
    static const QString ATTRIBUTE_RELATION_NAME_INPUT_TYPES;
    static const QString ATTRIBUTE_RELATION_NAME_OUTPUT_TYPES;
    static const QString ATTRIBUTE_RELATION_NAME_RELATION_TYPE;
    static const QSet<QString> MANDATORY_RELATION_FIELDS_SET;
    static const QVector<QString> m_relationTypesStrings;

private:
    // A constructor that does not set this member, the copy constructor included, leaves the kind
    // at RELATION_SIMPLE.
    RelationType m_relationType = RELATION_SIMPLE;
};

#endif // RELATIONMODEL_H
