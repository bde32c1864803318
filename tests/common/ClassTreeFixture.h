#ifndef CLASSTREEFIXTURE_H
#define CLASSTREEFIXTURE_H

// Builders of small class trees shared by the test suites.
//
// The small tree: a root T with children A and B; A has a child A1.
// Parameters (Double): p1 owned by A1, p2 owned by A, p3 owned by B.
// Rule r1 at A takes p1 (as "x") and gives p2 (as "y") through relation rel1.
// Rule r2 at T takes p2 (as "a") and p3 (as "b") and gives p3 (as "c") through relation rel2.
// Every element's short name is its id.

#include "ConstraintModel.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace classtree {

typedef QList<QPair<QString, QVariant::Type>> Variables;
typedef QList<QPair<QString, ParameterModel::ParameterModelPtr>> Links;

inline SelkoClass::SelkoClassPtr makeClass(
    const QString &n_id, QSharedPointer<RelationsStorage> n_storage)
{
    const SelkoClass::SelkoClassPtr result = SelkoClass::SelkoClassPtr::create(n_id, n_storage);
    result->setShortName(n_id);
    return result;
}

inline ParameterModel::ParameterModelPtr makeParameter(
    const QString &n_id, QVariant::Type n_type = QVariant::Double)
{
    const ParameterModel::ParameterModelPtr result = ParameterModel::ParameterModelPtr::create(
        n_id, n_type, QVariant(), QSharedPointer<SelkoClass>());
    result->setShortName(n_id);
    return result;
}

// A relation held by the storage, with typed input and output variables.
inline RelationModel::RelationModelPtr makeRelation(QSharedPointer<RelationsStorage> n_storage,
    const QString &n_id, const QString &n_code, const Variables &n_inputs,
    const Variables &n_outputs)
{
    const RelationModel::RelationModelPtr result
        = RelationModel::RelationModelPtr::create(n_id, n_code, nullptr);
    result->setShortName(n_id);
    for (const auto &variable : n_inputs)
        result->addInputParameterType(variable.first, variable.second);
    for (const auto &variable : n_outputs)
        result->addOutputParameterType(variable.first, variable.second);
    n_storage->addRelationPtr(result);
    return result;
}

// A rule owned by n_owner, linked through the class's edge operations (no re-placement).
inline RuleModel::RuleModelPtr makeRule(SelkoClass::SelkoClassPtr n_owner, const QString &n_id,
    RelationModel::RelationModelPtr n_relation, const Links &n_inputs, const Links &n_outputs)
{
    const RuleModel::RuleModelPtr result
        = RuleModel::RuleModelPtr::create(n_id, QSharedPointer<SelkoClass>());
    result->setShortName(n_id);
    n_owner->addRule(result);
    if (!n_relation.isNull())
        n_owner->addEdge(result, n_relation);
    for (const auto &link : n_inputs)
        n_owner->addEdge(link.second, link.first, result);
    for (const auto &link : n_outputs)
        n_owner->addEdge(link.first, result, link.second);
    return result;
}

inline ConstraintModel::ConstraintModelPtr makeConstraint(SelkoClass::SelkoClassPtr n_owner,
    const QString &n_id, RelationModel::RelationModelPtr n_relation, const Links &n_inputs)
{
    const ConstraintModel::ConstraintModelPtr result
        = ConstraintModel::ConstraintModelPtr::create(n_id, QSharedPointer<SelkoClass>());
    result->setShortName(n_id);
    n_owner->addConstraint(result);
    if (!n_relation.isNull())
        n_owner->addEdge(result, n_relation);
    for (const auto &link : n_inputs)
        n_owner->addEdge(link.second, link.first, result);
    return result;
}

struct SmallTree
{
    QSharedPointer<RelationsStorage> storage;
    SelkoClass::SelkoClassPtr T, A, A1, B;
    ParameterModel::ParameterModelPtr p1, p2, p3;
    RelationModel::RelationModelPtr rel1, rel2;
    RuleModel::RuleModelPtr r1, r2;

    // A relation with one Double input "x" and the Bool output "flag", for constraints.
    RelationModel::RelationModelPtr makeFlagRelation(const QString &n_id) const
    {
        return makeRelation(storage, n_id, QStringLiteral("flag = x > 0;"),
            { { QStringLiteral("x"), QVariant::Double } },
            { { QStringLiteral("flag"), QVariant::Bool } });
    }

    // A relation with one Double input "x" and one Double output "y".
    RelationModel::RelationModelPtr makeUnaryRelation(const QString &n_id) const
    {
        return makeRelation(storage, n_id, QStringLiteral("y = x + 1;"),
            { { QStringLiteral("x"), QVariant::Double } },
            { { QStringLiteral("y"), QVariant::Double } });
    }
};

// Classes and parameters only; the relations are in the storage, no rule yet.
inline SmallTree buildSmallTreeWithoutRules()
{
    SmallTree tree;
    tree.storage = QSharedPointer<RelationsStorage>::create();
    tree.T = makeClass(QStringLiteral("T"), tree.storage);
    tree.A = makeClass(QStringLiteral("A"), tree.storage);
    tree.A1 = makeClass(QStringLiteral("A1"), tree.storage);
    tree.B = makeClass(QStringLiteral("B"), tree.storage);
    tree.T->addClass(tree.A);
    tree.T->addClass(tree.B);
    tree.A->addClass(tree.A1);
    tree.p1 = makeParameter(QStringLiteral("p1"));
    tree.p2 = makeParameter(QStringLiteral("p2"));
    tree.p3 = makeParameter(QStringLiteral("p3"));
    tree.A1->addParameter(tree.p1);
    tree.A->addParameter(tree.p2);
    tree.B->addParameter(tree.p3);
    tree.rel1 = tree.makeUnaryRelation(QStringLiteral("rel1"));
    tree.rel2 = makeRelation(tree.storage, QStringLiteral("rel2"), QStringLiteral("c = a + b;"),
        { { QStringLiteral("a"), QVariant::Double }, { QStringLiteral("b"), QVariant::Double } },
        { { QStringLiteral("c"), QVariant::Double } });
    return tree;
}

inline SmallTree buildSmallTree()
{
    SmallTree tree = buildSmallTreeWithoutRules();
    tree.r1 = makeRule(tree.A, QStringLiteral("r1"), tree.rel1,
        { { QStringLiteral("x"), tree.p1 } }, { { QStringLiteral("y"), tree.p2 } });
    tree.r2 = makeRule(tree.T, QStringLiteral("r2"), tree.rel2,
        { { QStringLiteral("a"), tree.p2 }, { QStringLiteral("b"), tree.p3 } },
        { { QStringLiteral("c"), tree.p3 } });
    return tree;
}

// Class names whose Russian order, the order of the trees, is not the order of their characters'
// codes, as sorted by the trees: Cyrillic before Latin, each letter's cases together, "Ё" beside
// "Е".
inline QStringList namesInRussianOrder()
{
    return { QStringLiteral("Автомобиль"), QStringLiteral("Агрегат"), QStringLiteral("бак"),
        QStringLiteral("Бампер"), QStringLiteral("Ёж"), QStringLiteral("ёлка"),
        QStringLiteral("Ель"), QStringLiteral("Кузов"), QStringLiteral("яблоня"),
        QStringLiteral("alpha"), QStringLiteral("Zeta") };
}

// Gives the classes the names of namesInRussianOrder, in the order of their codes: the given
// classes take the first names, new classes below n_root the others.
inline void nameClassesOutOfOrder(const QList<SelkoClass::SelkoClassPtr> &n_classes,
    SelkoClass::SelkoClassPtr n_root, QSharedPointer<RelationsStorage> n_storage)
{
    QStringList names = namesInRussianOrder();
    std::sort(names.begin(), names.end());
    for (int i = 0; i < names.size(); ++i) {
        if (i < n_classes.size()) {
            n_classes.at(i)->setShortName(names.at(i));
            continue;
        }
        const SelkoClass::SelkoClassPtr added = makeClass(QStringLiteral("L%1").arg(i), n_storage);
        added->setShortName(names.at(i));
        n_root->addClass(added);
    }
}

} // namespace classtree

#endif // CLASSTREEFIXTURE_H
