/*
 * Keeps parameters in a hash under their ids, and beside it a set of the parameters that received
 * a default value through setParameterDefaultValue. The default itself is stored in the parameter;
 * the set records which ones were given. Unknown ids, duplicate ids and null defaults are answered
 * with exceptions. Copying creates new parameters first and then replays the defaults on them, so
 * the copy's set points to its own parameters.
 */
#include "IParametersData.h"

#include "BadValueExceptionSelko.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "ParameterModel.h"

namespace {
const QString CLASS_NAME = QStringLiteral("IParametersData");
}

IParametersData::IParametersData() = default;

IParametersData::IParametersData(const IParametersData &n_other)
{
    // The parameters must come first: copyDefaultValue skips ids the receiver does not hold, so in
    // the reverse order the new set would stay empty. Virtual calls made from here resolve to this
    // class's own versions.
    copyParameters(n_other);
    copyDefaultValue(n_other);
}

IParametersData::~IParametersData() = default;

IParametersData::ParameterSharedPtr IParametersData::getParameter(const QString &n_id) const
{
    return getParameterSharedPtr(n_id);
}

QHash<QString, IParametersData::ParameterSharedPtr> IParametersData::getParametersHash() const
{
    return m_parameters;
}

QSet<IParametersData::ParameterSharedPtr> IParametersData::getParametersDefaultValuesSet() const
{
    return m_parametersDefaultValues;
}

int IParametersData::getParametersCount() const
{
    return m_parameters.size();
}

bool IParametersData::parametersContains(const QString &n_id) const
{
    return m_parameters.contains(n_id);
}

void IParametersData::setParameterDefaultValue(const QString &n_id, const QVariant &n_value)
{
    // Looked up before the value is checked, so an unknown id is reported first; either throw
    // leaves the parameter and the set as they were.
    const ParameterSharedPtr parameter = getParameterPtr(n_id);
    // A variant with a type but a null value is refused like an invalid one, while 0 and false are
    // accepted.
    if (!n_value.isValid() || n_value.isNull()) {
        throw BadValueExceptionSelko(n_value,
            QStringLiteral("Unable to establish a value to default for parameter with  id=") + n_id,
            CLASS_NAME,
            QStringLiteral(
                "setParameterDefaultValue(const QString &n_id, const QVariant &n_value)"));
    }
    parameter->setDefaultValue(n_value);
    // The set compares pointers, so giving the same parameter a second default does not add a
    // second entry.
    m_parametersDefaultValues.insert(parameter);
}

void IParametersData::setParametersDefaultValues(const QHash<QString, QVariant> &n_values)
{
    const QList<QString> ids = n_values.keys();
    // The order of a QHash is unspecified and a throw stops the loop, so with one bad entry among
    // three, none, one or both of the others may already be set.
    for (const QString &id : ids)
        setParameterDefaultValue(id, n_values.value(id));
}

IParametersData::ParameterSharedPtr IParametersData::getParameterPtr(const QString &n_id) const
{
    const auto it = m_parameters.constFind(n_id);
    if (it == m_parameters.constEnd())
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getParameterPtr(const QString &n_id)"));
    return it.value();
}

IParametersData::ParameterSharedPtr IParametersData::getParameterSharedPtr(
    const QString &n_id) const
{
    const auto it = m_parameters.constFind(n_id);
    if (it == m_parameters.constEnd())
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getParameterSharedPtr(const QString &n_id)"));
    return it.value();
}

void IParametersData::addParameterPtr(ParameterSharedPtr n_parameter)
{
    const QString id = n_parameter->getId();
    if (m_parameters.contains(id))
        throw ElementAlreadyExistExceptionSelko(id, CLASS_NAME,
            QStringLiteral("addParameterPtr(IParametersData::ParameterSharedPtr n_parameter)"));
    m_parameters.insert(id, n_parameter);
}

void IParametersData::addParameter(const ParameterModel &n_parameter)
{
    addParameterPtr(ParameterSharedPtr::create(n_parameter));
}

void IParametersData::deleteParameter(const QString &n_id)
{
    getParameterSharedPtr(n_id);
    m_parameters.remove(n_id);
}

void IParametersData::resetParameters()
{
    for (const ParameterSharedPtr &parameter : qAsConst(m_parameters))
        parameter->reset();
}

void IParametersData::copyParameters(const IParametersData &n_other)
{
    for (const ParameterSharedPtr &parameter : qAsConst(n_other.m_parameters))
        addParameter(*parameter);
}

void IParametersData::copyDefaultValue(const IParametersData &n_other)
{
    // The source's set keeps parameters it no longer holds; a receiver without that id has
    // nothing to give the default to.
    for (const ParameterSharedPtr &parameter : qAsConst(n_other.m_parametersDefaultValues)) {
        if (parametersContains(parameter->getId()))
            setParameterDefaultValue(parameter->getId(), parameter->getDefaultValue());
    }
}
