/*
 * Turns a whole model into lines of text that can be compared or searched. The text starts with
 * the model's own line, then walks the class tree from the root, parents before children, and ends
 * with the relations held in the relations storage. Class lines are appended to one list that is
 * passed down the recursion and joined at the end. Values are written with their type name beside
 * them, and whatever comes out of a hash or a set is sorted first, because Qt promises no order
 * for either.
 */
#include "ModelDump.h"

#include "ConstraintModel.h"
#include "ParameterModel.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"

#include <QStringList>

#include <algorithm>

namespace {

QString identity(const BaseSelkoObj &n_object)
{
    // The five texts go into a single arg() call, which fills the places in one pass. With chained
    // calls, a description holding "%4" would be taken for a place still to be filled.
    return QString("id=%1 shortName=%2 description=%3 author=%4 GUID=%5")
        .arg(n_object.getId(), n_object.getShortName(), n_object.getDescription(),
            n_object.getAuthor(), n_object.getGUID());
}

template <typename Value> QString sortedPairs(const QHash<QString, Value> &n_hash)
{
    QStringList pairs;
    for (auto it = n_hash.constBegin(); it != n_hash.constEnd(); ++it) {
        // fromValue wraps a plain QString and hands a QVariant back as it is, so both kinds of
        // hash print alike, for example "a=QString(P1), b=QString(P3)".
        pairs.append(it.key() + "=" + ModelDump::describeValue(QVariant::fromValue(it.value())));
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs.join(", ");
}

QString typeHash(const QHash<QString, QVariant::Type> &n_types)
{
    QStringList pairs;
    for (auto it = n_types.constBegin(); it != n_types.constEnd(); ++it) {
        pairs.append(it.key() + ":" + QVariant::typeToName(int(it.value())));
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs.join(", ");
}

template <typename Ptr> QList<Ptr> sortedById(const QSet<Ptr> &n_set)
{
    // The set holds pointers, so its own order says nothing about the ids. Sorting needs ids that
    // differ within one set: elements with equal ids may come out in either order.
    QList<Ptr> list = n_set.values();
    std::sort(list.begin(), list.end(), [](const Ptr &n_first, const Ptr &n_second) {
        return n_first->getId() < n_second->getId();
    });
    return list;
}

void describeClass(
    const SelkoClass::SelkoClassPtr &n_class, const QString &n_indent, QStringList &n_lines)
{
    n_lines << n_indent + "class " + identity(*n_class);
    for (const SelkoClass::ParameterPtr &parameter : sortedById(n_class->getOwnParametersSet())) {
        n_lines << n_indent + " parameter " + identity(*parameter)
                + " type=" + QVariant::typeToName(int(parameter->getValueType()))
                + " default=" + ModelDump::describeValue(parameter->getDefaultValue()) + " fields={"
                + sortedPairs(parameter->getAdditionalFields()) + "}";
    }
    for (const SelkoClass::RulePtr &rule : sortedById(n_class->getOwnRulesSet())) {
        n_lines << n_indent + " rule " + identity(*rule) + " in={"
                + sortedPairs(rule->getInputParametersIds()) + "} out={"
                + sortedPairs(rule->getOutputParametersIds())
                + "} relation=" + rule->getRelationName() + " fields={"
                + sortedPairs(rule->getAdditionalFields()) + "}";
    }
    for (const SelkoClass::ConstraintPtr &constraint :
        sortedById(n_class->getOwnConstraintsSet())) {
        n_lines << n_indent + " constraint " + identity(*constraint) + " in={"
                + sortedPairs(constraint->getInputParametersIds())
                + "} relation=" + constraint->getRelationName() + " fields={"
                + sortedPairs(constraint->getAdditionalFields()) + "}";
    }
    // Child classes come after the parameters, rules and constraints of their parent, two spaces
    // deeper for each level, so the indent alone shows where a class hangs in the tree.
    for (const SelkoClass::SelkoClassPtr &child : sortedById(n_class->getOwnClassesSet())) {
        describeClass(child, n_indent + "  ", n_lines);
    }
}

} // namespace

QString ModelDump::describeValue(const QVariant &n_value)
{
    // An invalid value gets a word of its own, which keeps "no default" apart from a default that
    // is an empty text, written as "QString()".
    if (!n_value.isValid()) {
        return "none";
    }
    if (n_value.type() == QVariant::List) {
        // Items are described one by one, so nested lists and item types stay visible: the doubles
        // 1 and 2 give "list[double(1), double(2)]".
        QStringList items;
        for (const QVariant &item : n_value.toList()) {
            items.append(describeValue(item));
        }
        return "list[" + items.join(", ") + "]";
    }
    if (n_value.type() == QVariant::StringList) {
        return "stringlist[" + n_value.toStringList().join("|") + "]";
    }
    // A type that QVariant cannot turn into text leaves the brackets empty, so two different
    // values of such a type look the same here.
    return QString(n_value.typeName()) + "(" + n_value.toString() + ")";
}

QString ModelDump::describe(const SelkoModel &n_model)
{
    QStringList lines;
    lines << "model " + identity(n_model);
    describeClass(n_model.getRootClass(), QString(), lines);

    QList<RelationModel::RelationModelPtr> relations
        = n_model.getRelationsStorage()->getRelationsHash().values();
    std::sort(relations.begin(), relations.end(),
        [](const RelationModel::RelationModelPtr &n_first,
            const RelationModel::RelationModelPtr &n_second) {
            return n_first->getId() < n_second->getId();
        });
    for (const RelationModel::RelationModelPtr &relation : relations) {
        lines << "relation " + identity(*relation)
                + QString(" kind=%1").arg(int(relation->getRelationType())) + " in={"
                + typeHash(relation->getInputParametersTypes()) + "} out={"
                + typeHash(relation->getOutputParametersTypes()) + "} body=[" + relation->getCode()
                + "] fields={" + sortedPairs(relation->getAdditionalFields()) + "}";
    }
    return lines.join('\n');
}
