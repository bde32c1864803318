#ifndef MMODEL_H
#define MMODEL_H

#include "MParameters.h"
#include "ModelManager.h"
#include "SelkoClass.h"

#include <QSharedPointer>

// Runs a loaded model without the user interface: bind inputs and outputs by parameter id,
// calculate, read the outputs' values.
class MModel
{
public:
    MModel();
    ~MModel();

    ModelManager &getModelManager();
    void setRootClass(QSharedPointer<SelkoClass> n_rootClass);
    QSharedPointer<SelkoClass> getRootClass() const;
    MParameters &getInputs();
    MParameters &getOutputs();

    void calculate();

private:
    MModel(const MModel &) = delete;
    MModel &operator=(const MModel &) = delete;

    ModelManager m_modelManager;
    QSharedPointer<SelkoClass> m_rootClass;
    MParameters m_inputs;
    MParameters m_outputs;
};

#endif // MMODEL_H
