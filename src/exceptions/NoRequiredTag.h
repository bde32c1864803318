/*
 * Declares the missing tag error.
 */
#ifndef NOREQUIREDTAG_H
#define NOREQUIREDTAG_H

#include "ExceptionSelko.h"

class NoRequiredTag : public ExceptionSelko
{
public:
    // The tag is the first string, ahead of the class and method names, and is stored as given
    // without a check for empty.
    NoRequiredTag(const QString &n_requiredTag, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoRequiredTag *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getRequiredTag() const;

private:
    QString m_requiredTag;
};

#endif // NOREQUIREDTAG_H
