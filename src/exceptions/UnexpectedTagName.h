/*
 * An error that carries the expected tag name and the one met as its own strings, so it does not
 * depend on the XML source staying alive.
 */
#ifndef UNEXPECTEDTAGNAME_H
#define UNEXPECTEDTAGNAME_H

#include "ExceptionSelko.h"

class UnexpectedTagName : public ExceptionSelko
{
public:
    UnexpectedTagName(const QString &n_expectedTag, const QString &n_problemTag,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    // The copy is made with new; the caller must delete it.
    UnexpectedTagName *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getExpectedTag() const;
    QString getProblemTag() const;

private:
    QString m_expectedTag;
    QString m_problemTag;
};

#endif // UNEXPECTEDTAGNAME_H
