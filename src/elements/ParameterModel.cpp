/*
 * Gives a parameter its display texts, its owner changes and its neighbours as model objects. Both
 * texts pass through one formatter driven by the declared type. Owner changes go through
 * ownerhandshake, which is handed the SelkoClass method for the change, and the neighbour lists
 * are built anew from the weak links on each call.
 */
#include "ParameterModel.h"

#include "ConstraintModel.h"
#include "RuleModel.h"
#include "ownerhandshake.h"

namespace {
const QString CLASS_NAME = QStringLiteral("ParameterModel");

// The display text is chosen by the declared type, not by the type of the stored value:
// an Int held by a Double parameter is shown as a number.
QString displayText(const QVariant &n_value, QVariant::Type n_declaredType)
{
    // Tested first because a null value converts to 0 and would otherwise show as "0" for a Double
    // parameter.
    if (n_value.isNull())
        return QString();
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows as 0.3.
    if (n_declaredType == QVariant::Double)
        return QString::number(n_value.toDouble(), 'g', 15);
    if (n_declaredType == QVariant::String)
        return n_value.toString();
    // Other declared types give an empty text even when a value is stored.
    return QString();
}

template <class Model, class Vertex>
QList<QSharedPointer<Model>> modelsOf(const QList<QWeakPointer<Vertex>> &n_links)
{
    QList<QSharedPointer<Model>> result;
    result.reserve(n_links.size());
    // The cast yields null for an expired link or a vertex that is not a Model, and the null is
    // kept so positions match the links.
    for (const QWeakPointer<Vertex> &link : n_links)
        result.append(link.toStrongRef().template dynamicCast<Model>());
    return result;
}
}

ParameterModel::ParameterModel() = default;

// The owner is not taken from the source, and shared-from-this works only once the copy has its
// own QSharedPointer.
ParameterModel::ParameterModel(const ParameterModel &n_other)
    : ParameterVertexPtrConnData(n_other)
    , BaseObjectParent()
    , QEnableSharedFromThis<ParameterModel>()
{
}

// Only passes the owner to the base; addParameter is not called here.
ParameterModel::ParameterModel(const QString &n_id, QVariant::Type n_type,
    const QVariant &n_defaultValue, QSharedPointer<SelkoClass> n_parent)
    : ParameterVertexPtrConnData(n_id, n_type, n_defaultValue)
    , BaseObjectParent(n_parent)
{
}

ParameterModel::~ParameterModel() = default;

QString ParameterModel::getValueStr() const
{
    return displayText(getValue(), getValueType());
}

QString ParameterModel::getDefaultValueStr() const
{
    return displayText(getDefaultValue(), getValueType());
}

void ParameterModel::setParent(QSharedPointer<SelkoClass> n_parent)
{
    ownerhandshake::join(*this, n_parent, &SelkoClass::addParameter, CLASS_NAME);
}

void ParameterModel::removeParent()
{
    ownerhandshake::leave(*this, &SelkoClass::deleteParameterFromClass, CLASS_NAME);
}

QList<QSharedPointer<RuleModel>> ParameterModel::getInputRules() const
{
    return modelsOf<RuleModel>(m_adjacentInVertices);
}

QList<QSharedPointer<RuleModel>> ParameterModel::getOutputRules() const
{
    return modelsOf<RuleModel>(m_adjacentOutVertices);
}

QList<QSharedPointer<ConstraintModel>> ParameterModel::getConstraints() const
{
    return modelsOf<ConstraintModel>(m_constraintsEdges);
}
