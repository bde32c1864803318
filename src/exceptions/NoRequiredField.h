/*
 * Declares the missing field error with the two strings that locate the gap.
 */
#ifndef NOREQUIREDFIELD_H
#define NOREQUIREDFIELD_H

#include "ExceptionSelko.h"

class NoRequiredField : public ExceptionSelko
{
public:
    // Four strings in a row: object id, field name, class, method. A swapped pair compiles and
    // gives a wrong report.
    NoRequiredField(const QString &n_objectId, const QString &n_fieldName,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoRequiredField *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getObjectId() const;
    QString getFieldName() const;

private:
    QString m_objectId;
    QString m_fieldName;
};

#endif // NOREQUIREDFIELD_H
