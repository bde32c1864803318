// Runs whatever model loads from arbitrary bytes: every parameter that has a value is given
// it as an input, every other one is wanted, and the model is calculated with the script
// time bound shortened. Every outcome but a result or an exception of the system (a crash, a
// leak, undefined behaviour, a run whose work outlasts the bound) is a finding.
#include "ExceptionSelko.h"
#include "MModel.h"
#include "ParameterModel.h"
#include "RunClock.h"
#include "ScriptRunBound.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Short enough for many runs a second, long enough for any body that is meant to finish.
const int FUZZ_BOUND_MS = 250;
// A run may hold one stopped body and any number that finished within the bound; working past
// this, something ran unbounded. The work is counted on the processor, which a loaded machine
// does not stretch as it does the time on the wall.
const qint64 RUN_LIMIT_MS = 20 * FUZZ_BOUND_MS + 5000;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

QSharedPointer<MParameter> binding(const QString &n_id, const QVariant &n_value)
{
    QSharedPointer<MParameter> parameter = QSharedPointer<MParameter>::create();
    parameter->id = n_id;
    parameter->value = n_value;
    return parameter;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *n_argc, char ***n_argv)
{
    qSetGlobalQHashSeed(0);
    qInstallMessageHandler(silenceMessages);
    static QCoreApplication application(*n_argc, *n_argv);
    ScriptRunBound::setBoundMs(FUZZ_BOUND_MS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *n_data, size_t n_size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(n_data), static_cast<int>(n_size));
    MModel runner;
    try {
        runner.getModelManager().loadModel(text);
        const SelkoModel::SelkoModelSharedPtr model = runner.getModelManager().getActiveModel();
        if (!model || !model->getRootClass()) {
            return 0;
        }
        runner.setRootClass(model->getRootClass());
        QSet<SelkoClass::SelkoClassPtr> classes = runner.getRootClass()->getAllClassesSet();
        classes.insert(runner.getRootClass());
        for (const SelkoClass::SelkoClassPtr &selkoClass : qAsConst(classes)) {
            for (const SelkoClass::ParameterPtr &parameter : selkoClass->getOwnParametersSet()) {
                const QVariant value = parameter->getValue().isValid()
                    ? parameter->getValue()
                    : parameter->getDefaultValue();
                if (value.isValid()) {
                    runner.getInputs().bind(binding(parameter->getId(), value));
                } else {
                    runner.getOutputs().bind(binding(parameter->getId(), QVariant()));
                }
            }
        }
    } catch (const ExceptionSelko &) {
        return 0;
    }

    const RunClock clock;
    try {
        runner.calculate();
    } catch (const ExceptionSelko &) {
    }
    if (clock.processorMs() > RUN_LIMIT_MS) {
        std::fprintf(stderr,
            "The run worked %lld ms (%lld ms on the wall), past the bound of %d ms a body\n",
            static_cast<long long>(clock.processorMs()), static_cast<long long>(clock.wallMs()),
            FUZZ_BOUND_MS);
        std::abort();
    }
    return 0;
}
