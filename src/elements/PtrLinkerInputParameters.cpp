/*
 * Gives the input parameters of an element their own named interface over one PtrLinkerHash and
 * adds the readiness test used in a search. Apart from canBeExplored, the methods forward to the
 * table, so its exceptions and its treatment of dead links reach the caller unchanged. The full
 * parameter type is included here because the header only declares it in advance, while the
 * explored flag is read below.
 */
#include "PtrLinkerInputParameters.h"

#include "ParameterVertexPtrConn.h"

PtrLinkerInputParameters::PtrLinkerInputParameters() = default;

// The hash is only read. Its strong pointers become weak ones, so something else must keep the
// parameters alive.
PtrLinkerInputParameters::PtrLinkerInputParameters(
    QHash<QString, ParameterSharedPtr> &n_inputParameters)
    : m_inputParameters(n_inputParameters)
{
}

// The copy links to the same parameters; they are not cloned.
PtrLinkerInputParameters::PtrLinkerInputParameters(const PtrLinkerInputParameters &n_other)
    = default;

PtrLinkerInputParameters::~PtrLinkerInputParameters() = default;

void PtrLinkerInputParameters::addInputParameter(
    const QString &n_linkedName, ParameterSharedPtr n_parameter)
{
    m_inputParameters.addLinkedObject(n_linkedName, n_parameter);
}

PtrLinkerInputParameters::ParameterSharedPtr PtrLinkerInputParameters::getInputParameterConn(
    const QString &n_linkedName) const
{
    return m_inputParameters.getObject(n_linkedName);
}

void PtrLinkerInputParameters::replaceInputParameter(
    const QString &n_linkedName, ParameterSharedPtr n_parameter)
{
    m_inputParameters.replaceLinkedObject(n_linkedName, n_parameter);
}

void PtrLinkerInputParameters::removeInputParameterConn(const QString &n_linkedName)
{
    m_inputParameters.removeLinkedObject(n_linkedName);
}

void PtrLinkerInputParameters::deleteInputParameterConn(const QString &n_linkedName)
{
    m_inputParameters.deleteLinkedObject(n_linkedName);
}

QString PtrLinkerInputParameters::getLinkedNameOfInputeParameter(
    ParameterSharedPtr n_parameter) const
{
    return m_inputParameters.getLinkedNameOfLinkedObject(n_parameter);
}

bool PtrLinkerInputParameters::containsInInputParameters(ParameterSharedPtr n_parameter) const
{
    return m_inputParameters.containsLinkedObject(n_parameter);
}

int PtrLinkerInputParameters::countOfInputParameters() const
{
    return m_inputParameters.countOfLinkedObjects();
}

QHash<QString, QString> PtrLinkerInputParameters::getInputParametersIds() const
{
    return m_inputParameters.getLinkedObjectsIds();
}

QHash<QString, PtrLinkerInputParameters::ParameterSharedPtr>
PtrLinkerInputParameters::getInputParametersHash() const
{
    return m_inputParameters.getLinkedObjectsHash();
}

void PtrLinkerInputParameters::deleteAllNullPointersInputParameters()
{
    m_inputParameters.deleteAllNullPointers();
}

bool PtrLinkerInputParameters::canBeExplored() const
{
    for (const QWeakPointer<ParameterVertexPtrConn> &weak : m_inputParameters.m_linkedObjects) {
        const ParameterSharedPtr parameter = weak.toStrongRef();
        // A dead link cannot be judged explored or not, so it is an error. Empty links must be
        // filled or deleted before the test.
        if (parameter.isNull()) {
            throw PointerIsNull(QStringLiteral("PtrLinkerHash"), QStringLiteral("canBeExplored()"));
        }
        // One unexplored parameter settles the answer, so the remaining links are not looked at.
        if (!parameter->m_isExplored) {
            return false;
        }
    }
    return true;
}
