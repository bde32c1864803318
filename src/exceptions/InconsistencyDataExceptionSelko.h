#ifndef INCONSISTENCYDATAEXCEPTIONSELKO_H
#define INCONSISTENCYDATAEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class InconsistencyDataExceptionSelko : public ExceptionSelko
{
public:
    InconsistencyDataExceptionSelko(const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    InconsistencyDataExceptionSelko *clone() const override;
};

#endif // INCONSISTENCYDATAEXCEPTIONSELKO_H
