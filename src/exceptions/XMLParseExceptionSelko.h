/*
 * An error that tells where and why reading XML failed, with the message and position also
 * available separately from the printed text.
 */
#ifndef XMLPARSEEXCEPTIONSELKO_H
#define XMLPARSEEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class XMLParseExceptionSelko : public ExceptionSelko
{
public:
    XMLParseExceptionSelko(const QString &n_errorMsg, int n_errorLine, int n_errorColumn,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    XMLParseExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getErrorMsg() const;
    int getErrorLine() const;
    int getErrorColumn() const;

private:
    QString m_errorMsg;
    // Both numbers are kept exactly as passed in, with no range check or offset.
    int m_errorLine;
    int m_errorColumn;
};

#endif // XMLPARSEEXCEPTIONSELKO_H
