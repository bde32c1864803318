#include "MModel.h"

#include "BaseAlgorithm.h"
#include "BaseAlgorithmData.h"
#include "InconsistencyDataExceptionSelko.h"
#include "IntegrityMsg.h"
#include "ModelIntegrity.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"

#include <QStringList>

namespace {

QString describeReport(const ModelIntegrity &n_report)
{
    QStringList lines;
    for (const IntegrityMsg &message : n_report.getIntegrityMsgs()) {
        QStringList ids;
        for (const QSharedPointer<const BaseSelkoObj> &reason : message.getMsgReasons()) {
            if (reason) {
                ids.append(reason->getId());
            }
        }
        lines.append(QString("type %1, code %2: %3")
                         .arg(int(message.getMsgType()))
                         .arg(message.getMsgCode())
                         .arg(ids.join(", ")));
    }
    return lines.join('\n');
}

} // namespace

MModel::MModel() = default;

MModel::~MModel()
{
    m_outputs.clear();
    m_inputs.clear();
    m_rootClass.reset();
}

ModelManager &MModel::getModelManager()
{
    return m_modelManager;
}

void MModel::setRootClass(QSharedPointer<SelkoClass> n_rootClass)
{
    m_rootClass = n_rootClass;
}

QSharedPointer<SelkoClass> MModel::getRootClass() const
{
    return m_rootClass;
}

MParameters &MModel::getInputs()
{
    return m_inputs;
}

MParameters &MModel::getOutputs()
{
    return m_outputs;
}

void MModel::calculate()
{
    if (!m_rootClass) {
        throw PointerIsNull("MModel", "calculate()", QSharedPointer<ExceptionSelko>());
    }
    // A class with integrity errors may hold half-linked rules; running it would report a
    // result that the model cannot justify, so the run is refused as the test area does.
    const ModelIntegrity report = m_rootClass->checkClassIntegrity();
    if (report.areAnyErrors()) {
        throw InconsistencyDataExceptionSelko::withDescription(
            describeReport(report), "MModel", "calculate()");
    }

    m_rootClass->reset();
    m_rootClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_RUNTIME, QSharedPointer<BaseAlgorithmData>::create(true, true));
    const QSharedPointer<BaseAlgorithm> algorithm = m_rootClass->getSearchAlgorithm();
    algorithm->setUseDefaultValues(true);

    // The root class is not a member of its own all-classes set, yet its parameters are the
    // ones a model most often gives defaults to; they are made known as those of its children.
    QSet<SelkoClass::SelkoClassPtr> classes = m_rootClass->getAllClassesSet();
    classes.insert(m_rootClass);
    for (const SelkoClass::SelkoClassPtr &selkoClass : qAsConst(classes)) {
        for (const SelkoClass::ParameterPtr &parameter : selkoClass->getOwnParametersSet()) {
            if (parameter->getDefaultValue().isValid()) {
                algorithm->addKnownParameter(parameter->getId(), parameter->getDefaultValue());
            }
        }
    }

    QHash<QString, QVariant> knownValues;
    for (const QSharedPointer<MParameter> &input : qAsConst(m_inputs)) {
        knownValues.insert(input->id, input->value);
    }
    algorithm->addKnownParameters(knownValues);

    QSet<QString> wantedIds;
    for (const QSharedPointer<MParameter> &output : qAsConst(m_outputs)) {
        wantedIds.insert(output->id);
    }
    algorithm->addRequiredParameters(wantedIds);

    // Cleared before the run, so that a run that fails leaves no value of an earlier one.
    for (const QSharedPointer<MParameter> &output : qAsConst(m_outputs)) {
        output->value = QVariant();
    }
    algorithm->calculate();

    const QSharedPointer<AlgorithmSolution> solution = algorithm->getAlgorithmSolution();
    const auto calculated = solution->getCalculatedParameters();

    for (const auto &parameter : calculated) {
        const QSharedPointer<MParameter> output = m_outputs.value(parameter->getId());
        if (output) {
            output->value = parameter->getValue();
        }
    }
}
