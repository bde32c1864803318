#ifndef REMOTEALGORITHMDATA_H
#define REMOTEALGORITHMDATA_H

#include "BaseAlgorithmData.h"

#include <QString>

// Settings of the remote kind: the server it would run on.
class RemoteAlgorithmData : public BaseAlgorithmData
{
public:
    RemoteAlgorithmData();
    RemoteAlgorithmData(const QString &n_serverIP, const QString &n_serverPort,
        bool n_useDefaultValues, bool n_useConstraints);

    QString getServerIP() const;
    QString getServerPort() const;

private:
    QString m_serverIP;
    QString m_serverPort;
};

#endif // REMOTEALGORITHMDATA_H
