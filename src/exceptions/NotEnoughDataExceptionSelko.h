/*
 * Declares the error for too few elements, with both counts open to handlers.
 */
#ifndef NOTENOUGHDATAEXCEPTIONSELKO_H
#define NOTENOUGHDATAEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

#include <QtGlobal>

class NotEnoughDataExceptionSelko : public ExceptionSelko
{
public:
    // The desired count goes first, the current one second; since both are qint64, swapping them
    // compiles and reverses the meaning of the report.
    NotEnoughDataExceptionSelko(qint64 n_desiredElementsCounts, qint64 n_currentElementsCounts,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NotEnoughDataExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    qint64 getDesiredElementsCounts() const;
    qint64 getCurrentElementsCounts() const;

private:
    qint64 m_desiredElementsCounts;
    qint64 m_currentElementsCounts;
};

#endif // NOTENOUGHDATAEXCEPTIONSELKO_H
