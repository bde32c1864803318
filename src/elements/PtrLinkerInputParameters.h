#ifndef PTRLINKERINPUTPARAMETERS_H
#define PTRLINKERINPUTPARAMETERS_H

#include "PtrLinkerHash.h"

class ParameterVertexPtrConn;

// Input parameters of a rule or a constraint by linked name, and the search's test of
// whether all of them have been reached.
class PtrLinkerInputParameters
{
public:
    using ParameterSharedPtr = QSharedPointer<ParameterVertexPtrConn>;

    PtrLinkerInputParameters();
    explicit PtrLinkerInputParameters(QHash<QString, ParameterSharedPtr> &n_inputParameters);
    PtrLinkerInputParameters(const PtrLinkerInputParameters &n_other);
    virtual ~PtrLinkerInputParameters();

    void addInputParameter(const QString &n_linkedName, ParameterSharedPtr n_parameter);
    ParameterSharedPtr getInputParameterConn(const QString &n_linkedName) const;
    void replaceInputParameter(const QString &n_linkedName, ParameterSharedPtr n_parameter);
    void removeInputParameterConn(const QString &n_linkedName);
    void deleteInputParameterConn(const QString &n_linkedName);
    QString getLinkedNameOfInputeParameter(ParameterSharedPtr n_parameter) const;
    bool containsInInputParameters(ParameterSharedPtr n_parameter) const;
    int countOfInputParameters() const;
    QHash<QString, QString> getInputParametersIds() const;
    QHash<QString, ParameterSharedPtr> getInputParametersHash() const;
    void deleteAllNullPointersInputParameters();

    // True when every input parameter has been explored (or there is none).
    bool canBeExplored() const;

    PtrLinkerHash<ParameterVertexPtrConn> m_inputParameters;
};

#endif // PTRLINKERINPUTPARAMETERS_H
