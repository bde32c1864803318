/*
 * Declares the iteration limit error with its two 64-bit counts.
 */
#ifndef LOOPEXCEPTIONSELKO_H
#define LOOPEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

#include <QtGlobal>

class LoopExceptionSelko : public ExceptionSelko
{
public:
    // The count reached goes first and the limit second; both are qint64, so swapped arguments
    // still compile and only show up as a misleading text.
    LoopExceptionSelko(qint64 n_currentIteartionCount, qint64 n_limitIteartionCount,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    LoopExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    qint64 getCurrentIteartionCount() const;
    qint64 getLimitIteartionCount() const;

private:
    qint64 m_currentIteartionCount;
    qint64 m_limitIteartionCount;
};

#endif // LOOPEXCEPTIONSELKO_H
