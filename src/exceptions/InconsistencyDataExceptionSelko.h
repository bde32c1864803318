#ifndef INCONSISTENCYDATAEXCEPTIONSELKO_H
#define INCONSISTENCYDATAEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class InconsistencyDataExceptionSelko : public ExceptionSelko
{
public:
    InconsistencyDataExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    // The same error with a description of the caller's own, for refusals whose reasons
    // (such as integrity messages) belong in the error text itself.
    static InconsistencyDataExceptionSelko withDescription(const QString &n_description,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    InconsistencyDataExceptionSelko *clone() const override;

private:
    InconsistencyDataExceptionSelko(const QString &n_description, const QString &n_className,
        const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException);
};

#endif // INCONSISTENCYDATAEXCEPTIONSELKO_H
