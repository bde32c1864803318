// Feeds arbitrary bytes to the model manager's text reader. Every outcome but a model or an
// exception of the system (a crash, a hang, a leak, undefined behaviour) is a finding.
#include "ExceptionSelko.h"
#include "ModelManager.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *n_argc, char ***n_argv)
{
    qSetGlobalQHashSeed(0);
    qInstallMessageHandler(silenceMessages);
    static QCoreApplication application(*n_argc, *n_argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *n_data, size_t n_size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(n_data), static_cast<int>(n_size));
    ModelManager manager;
    try {
        manager.loadModel(text);
    } catch (const ExceptionSelko &) {
        return 0;
    }
    // A model that loaded is written again: the writer must cope with whatever the reader let
    // through, refusing it with an exception at worst.
    try {
        manager.loadModel(manager.saveActiveModelInStr());
    } catch (const ExceptionSelko &) {
    }
    return 0;
}
