/*
 * Sets up the state that the algorithms share and feeds input into it. The constructors end in one
 * of two that take a settings record, copy its switches into members and create an empty solution.
 * setData then takes over the element hashes and the relations storage of a class, and the
 * overloads that accept an id depend on those hashes for their lookup. Known and required
 * parameters are passed on to the solution, where the derived classes read them when they search.
 */
#include "BaseAlgorithm.h"

#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "RelationsStorage.h"

namespace {

// Gives a new algorithm a storage that it shares with nobody; setData later replaces it with the
// storage of the class.
QSharedPointer<RelationsStorage> newOwnStorage()
{
    return QSharedPointer<RelationsStorage>::create();
}

// The switches are read from the record, so a missing one is refused before
// anything is built on it.
const QSharedPointer<BaseAlgorithmData> &checkedAlgorithmData(
    const QSharedPointer<BaseAlgorithmData> &n_algorithmData)
{
    if (n_algorithmData.isNull()) {
        throw PointerIsNull("BaseAlgorithm",
            "BaseAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData)",
            QSharedPointer<ExceptionSelko>());
    }
    // The reference leads to the caller's own pointer, so the initializer can read a switch from
    // it at once without another copy.
    return n_algorithmData;
}

} // namespace

BaseAlgorithm::BaseAlgorithm()
    : BaseAlgorithm(true, true)
{
}

BaseAlgorithm::BaseAlgorithm(bool n_useDefaultValues, bool n_useConstraints)
    : BaseAlgorithm(QSharedPointer<BaseAlgorithmData>::create(n_useDefaultValues, n_useConstraints))
{
}

// Members are initialised in the order of their declaration, and m_useDefaultValues is declared
// before m_useConstraints. The null check has therefore run before the second initializer
// dereferences the record; swapping the two declarations would undo that.
BaseAlgorithm::BaseAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : BaseClassCommonData(newOwnStorage())
    , m_algorithmSolution(QSharedPointer<AlgorithmSolution>::create())
    , m_useDefaultValues(checkedAlgorithmData(n_algorithmData)->getUseDefaultValues())
    , m_useConstraints(n_algorithmData->getUseConstraints())
    , m_algorithmData(n_algorithmData)
{
}

// Passes the base the class data along with a newly made storage, not the storage that n_classData
// holds. The null check relies on the declaration order here too.
BaseAlgorithm::BaseAlgorithm(
    const BaseClassCommonData &n_classData, QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : BaseClassCommonData(n_classData, newOwnStorage())
    , m_algorithmSolution(QSharedPointer<AlgorithmSolution>::create())
    , m_useDefaultValues(checkedAlgorithmData(n_algorithmData)->getUseDefaultValues())
    , m_useConstraints(n_algorithmData->getUseConstraints())
    , m_algorithmData(n_algorithmData)
{
}

BaseAlgorithm::~BaseAlgorithm()
{
    m_algorithmData.clear();
    m_searchQueue.clear();
    m_constraintsToCheck.clear();
    // Drops only this object's share: whoever took the pointer from getAlgorithmSolution keeps the
    // record alive.
    m_algorithmSolution.clear();
}

void BaseAlgorithm::setData(BaseClassCommonData &n_classData)
{
    // Must come before the assignments, so that it acts on what this object held until now and not
    // on the containers about to be taken over.
    reset();
    m_parameters = n_classData.getParametersHash();
    m_parametersDefaultValues = n_classData.getParametersDefaultValuesSet();
    m_rules = n_classData.getRulesHash();
    m_constraints = n_classData.getConstraintsHash();
    m_relationsStorage = n_classData.getRelationsStorage();
}

void BaseAlgorithm::addKnownParameter(ParameterPtr n_parameter)
{
    m_algorithmSolution->addKnownParameter(n_parameter);
}

void BaseAlgorithm::addKnownParameter(ParameterPtr n_parameter, const QVariant &n_value)
{
    m_algorithmSolution->addKnownParameter(n_parameter, n_value);
}

void BaseAlgorithm::addKnownParameter(const QString &n_parameterId, const QVariant &n_value)
{
    // An id the class does not have is ignored without an error, and the known set stays as it
    // was.
    if (!parametersContains(n_parameterId)) {
        return;
    }
    addKnownParameter(getParameterPtr(n_parameterId), n_value);
}

void BaseAlgorithm::addRequiredParameter(const QString &n_parameterId)
{
    // Unknown ids are skipped here as well. If that leaves no required parameter,
    // StaticAlgorithm::search throws instead of planning.
    if (!parametersContains(n_parameterId)) {
        return;
    }
    addRequiredParameter(getParameterPtr(n_parameterId));
}

QSharedPointer<BaseAlgorithmData> BaseAlgorithm::getAlgorithmData()
{
    return m_algorithmData;
}

void BaseAlgorithm::addKnownParameters(const QHash<ParameterPtr, QVariant> &n_parameters)
{
    m_algorithmSolution->addKnownParameters(n_parameters);
}

void BaseAlgorithm::addKnownParameters(const QHash<QString, QVariant> &n_parameters)
{
    for (auto it = n_parameters.constBegin(); it != n_parameters.constEnd(); ++it) {
        // Goes through the virtual id overload, so an override in a derived class sees each entry,
        // and unknown ids drop out one by one.
        addKnownParameter(it.key(), it.value());
    }
}

void BaseAlgorithm::setKnownParameters(QHash<ParameterPtr, QVariant> n_parameters)
{
    // A hash with values goes through the adding method, since the solution's setKnownParameters
    // accepts only a set without values.
    m_algorithmSolution->addKnownParameters(n_parameters);
}

void BaseAlgorithm::setKnownParameters(QSet<ParameterPtr> n_parameters)
{
    m_algorithmSolution->setKnownParameters(n_parameters);
}

void BaseAlgorithm::addRequiredParameter(ParameterPtr n_parameter)
{
    m_algorithmSolution->addRequiredParameter(n_parameter);
}

void BaseAlgorithm::addRequiredParameters(QSet<ParameterPtr> n_parameters)
{
    m_algorithmSolution->addRequiredParameters(n_parameters);
}

void BaseAlgorithm::addRequiredParameters(const QList<QString> &n_parameterIds)
{
    for (const QString &id : n_parameterIds) {
        addRequiredParameter(id);
    }
}

void BaseAlgorithm::addRequiredParameters(const QSet<QString> &n_parameterIds)
{
    for (const QString &id : n_parameterIds) {
        addRequiredParameter(id);
    }
}

void BaseAlgorithm::setRequiredParameters(QSet<ParameterPtr> n_parameters)
{
    m_algorithmSolution->setRequiredParameters(n_parameters);
}

void BaseAlgorithm::setUseDefaultValues(bool n_useDefaultValues)
{
    // Changes the working copy only; the record returned by getAlgorithmData keeps the switch it
    // was created with.
    m_useDefaultValues = n_useDefaultValues;
}

void BaseAlgorithm::setUseConstraints(bool n_useConstraints)
{
    m_useConstraints = n_useConstraints;
}

QSharedPointer<AlgorithmSolution> BaseAlgorithm::getAlgorithmSolution()
{
    return m_algorithmSolution;
}
