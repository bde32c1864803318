#ifndef REMOTEALGORITHM_H
#define REMOTEALGORITHM_H

#include "BaseAlgorithm.h"
#include "RemoteAlgorithmData.h"

#include <QString>

// Stands for an algorithm that would run on a server. There is no network code:
// it keeps the address and refuses every run with the system's exception.
class RemoteAlgorithm : public BaseAlgorithm
{
public:
    explicit RemoteAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData);
    RemoteAlgorithm(
        const BaseClassCommonData &n_classData, QSharedPointer<BaseAlgorithmData> n_algorithmData);
    RemoteAlgorithm(const QString &n_serverIP, const QString &n_serverPort, bool n_useDefaultValues,
        bool n_useConstraints);
    ~RemoteAlgorithm() override;

    SelkoSearchType getAlgorithmType() const override;
    void search() override;
    bool calculate() override;
    void resetAlgorithm() override;

    void setServerIP(QString n_serverIP);
    void setServerPort(QString n_serverPort);

private:
    void takeServerAddress(const QSharedPointer<BaseAlgorithmData> &n_algorithmData);

    QString m_serverIP;
    QString m_serverPort;
};

#endif // REMOTEALGORITHM_H
