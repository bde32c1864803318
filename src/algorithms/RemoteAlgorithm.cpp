/*
 * Keeps a server address next to the usual settings, but answers search, calculate and
 * resetAlgorithm with an exception. The constructors let BaseAlgorithm check and store the
 * settings record first, then copy the address out of it through takeServerAddress. The setters
 * change this object's copy and leave the record alone.
 */
#include "RemoteAlgorithm.h"

#include "ExceptionSelko.h"

namespace {

// Every run is refused with the system's own exception, so the handlers that
// show errors to the user receive it.
[[noreturn]] void refuseRun(const char *n_methodName)
{
    // The method name goes in twice: joined to the class name in the first text, and alone as an
    // argument of its own.
    throw ExceptionSelko(500, QStringLiteral("RemoteAlgorithm::") + n_methodName, "RemoteAlgorithm",
        n_methodName, QSharedPointer<ExceptionSelko>());
}

} // namespace

RemoteAlgorithm::RemoteAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : BaseAlgorithm(n_algorithmData)
{
    takeServerAddress(n_algorithmData);
}

RemoteAlgorithm::RemoteAlgorithm(
    const BaseClassCommonData &n_classData, QSharedPointer<BaseAlgorithmData> n_algorithmData)
    : BaseAlgorithm(n_classData, n_algorithmData)
{
    takeServerAddress(n_algorithmData);
}

RemoteAlgorithm::RemoteAlgorithm(const QString &n_serverIP, const QString &n_serverPort,
    bool n_useDefaultValues, bool n_useConstraints)
    : BaseAlgorithm(QSharedPointer<RemoteAlgorithmData>::create(
        n_serverIP, n_serverPort, n_useDefaultValues, n_useConstraints))
{
    // The record was created inside the initializer, so it is read back from m_algorithmData,
    // which the base has already filled.
    takeServerAddress(m_algorithmData);
}

RemoteAlgorithm::~RemoteAlgorithm() { }

BaseAlgorithm::SelkoSearchType RemoteAlgorithm::getAlgorithmType() const
{
    return SEARCH_REMOTE;
}

void RemoteAlgorithm::search()
{
    refuseRun("search()");
}

bool RemoteAlgorithm::calculate()
{
    // No return value is needed after this call, because refuseRun is declared noreturn.
    refuseRun("calculate()");
}

void RemoteAlgorithm::resetAlgorithm()
{
    refuseRun("resetAlgorithm()");
}

void RemoteAlgorithm::setServerIP(QString n_serverIP)
{
    m_serverIP = n_serverIP;
}

void RemoteAlgorithm::setServerPort(QString n_serverPort)
{
    m_serverPort = n_serverPort;
}

void RemoteAlgorithm::takeServerAddress(const QSharedPointer<BaseAlgorithmData> &n_algorithmData)
{
    // A plain settings record carries no address: the texts stay empty.
    const QSharedPointer<RemoteAlgorithmData> remoteData
        = n_algorithmData.dynamicCast<RemoteAlgorithmData>();
    if (remoteData) {
        m_serverIP = remoteData->getServerIP();
        m_serverPort = remoteData->getServerPort();
    }
}
