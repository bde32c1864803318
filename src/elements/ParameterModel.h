#ifndef PARAMETERMODEL_H
#define PARAMETERMODEL_H

#include "BaseObjectParent.h"
#include "ParameterVertexPtrConnData.h"
#include "sharedcast.h"

#include <QEnableSharedFromThis>
#include <QList>
#include <QSharedPointer>
#include <QString>

class SelkoClass;
class RuleModel;
class ConstraintModel;

// The parameter as a class of the class tree owns it. Owner changes are always
// carried out by the class, which calls back here to set or clear the link, so
// the class's own parameters and the owner link change together.
class ParameterModel : public ParameterVertexPtrConnData,
                       public BaseObjectParent,
                       public QEnableSharedFromThis<ParameterModel>
{
public:
    typedef QSharedPointer<ParameterModel> ParameterModelPtr;

    ParameterModel();
    ParameterModel(const ParameterModel &n_other);
    ParameterModel(const QString &n_id, QVariant::Type n_type, const QVariant &n_defaultValue,
        QSharedPointer<SelkoClass> n_parent);
    ~ParameterModel() override;

    QString getValueStr() const;
    QString getDefaultValueStr() const;

    void setParent(QSharedPointer<SelkoClass> n_parent) override;
    void removeParent() override;

    // Neighbours as model objects, one entry per stored link in list order; a
    // link whose element is gone gives a null entry at its position.
    QList<QSharedPointer<RuleModel>> getInputRules() const;
    QList<QSharedPointer<RuleModel>> getOutputRules() const;
    QList<QSharedPointer<ConstraintModel>> getConstraints() const;

    // Visit the same entries in the same order without building a list: the search walks the
    // rules of every parameter it takes.
    template <class Visit> void forEachInputRule(Visit n_visit) const
    {
        visitLinks<RuleModel>(m_adjacentInVertices, n_visit);
    }
    template <class Visit> void forEachOutputRule(Visit n_visit) const
    {
        visitLinks<RuleModel>(m_adjacentOutVertices, n_visit);
    }

private:
    // A shared copy of the list keeps the walk sound when a visit edits the links.
    template <class Model, class Vertex, class Visit>
    static void visitLinks(const QList<QWeakPointer<Vertex>> &n_links, Visit &n_visit)
    {
        const QList<QWeakPointer<Vertex>> links = n_links;
        for (const QWeakPointer<Vertex> &link : links) {
            n_visit(sharedcast::toModel<Model>(link.toStrongRef()));
        }
    }
};

#endif // PARAMETERMODEL_H
