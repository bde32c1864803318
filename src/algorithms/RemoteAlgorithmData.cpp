/*
 * Adds a server address and port, both plain text, to the base switches and stores them as given,
 * without parsing or checking.
 */
#include "RemoteAlgorithmData.h"

// The address and port start as empty texts.
RemoteAlgorithmData::RemoteAlgorithmData()
    : BaseAlgorithmData(true, true)
{
}

RemoteAlgorithmData::RemoteAlgorithmData(const QString &n_serverIP, const QString &n_serverPort,
    bool n_useDefaultValues, bool n_useConstraints)
    : BaseAlgorithmData(n_useDefaultValues, n_useConstraints)
    , m_serverIP(n_serverIP)
    , m_serverPort(n_serverPort)
{
}

QString RemoteAlgorithmData::getServerIP() const
{
    return m_serverIP;
}

QString RemoteAlgorithmData::getServerPort() const
{
    return m_serverPort;
}
