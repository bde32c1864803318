#ifndef CANTSAVECLASSINTEGRITYERRORS_H
#define CANTSAVECLASSINTEGRITYERRORS_H

#include "ExceptionSelko.h"
#include "ModelIntegrity.h"

// A class refused to be saved; the text lists every message of the report that stopped it.
class CantSaveClassIntegrityErrors : public ExceptionSelko
{
public:
    CantSaveClassIntegrityErrors(const ModelIntegrity &n_modelIntegrity, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    CantSaveClassIntegrityErrors *clone() const override;
    QString toString(bool n_addEndLine) const override;

    ModelIntegrity getModelIntegrity() const;

private:
    ModelIntegrity m_modelIntegrity;
};

#endif // CANTSAVECLASSINTEGRITYERRORS_H
