#ifndef EXCEPTIONSELKO_H
#define EXCEPTIONSELKO_H

#include <QException>
#include <QSharedPointer>
#include <QString>

// Root of every error the system raises. Thrown by value, caught by reference to this class;
// raise() and clone() keep the dynamic class, so a copy renders like the original.
class ExceptionSelko : public QException
{
public:
    // Closes every rendered block; the message box shows blocks innermost cause first.
    static const QString EXCEPTION_END_LINE;

    ExceptionSelko();
    ExceptionSelko(int n_exceptionId, const QString &n_description, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());
    ExceptionSelko(const ExceptionSelko &n_other) = default;
    ~ExceptionSelko() override;

    void raise() const override;
    ExceptionSelko *clone() const override;
    virtual QString toString(bool n_addEndLine) const;

    int getExceptionId() const;
    QSharedPointer<ExceptionSelko> getParentException() const;
    QString getDescription() const;
    QString getClassName() const;
    QString getMethodName() const;

protected:
    // "label" + value + line feed, the form of nearly every line of a rendered block.
    static QString line(const char *n_label, const QString &n_value);
    static QString endLineIf(bool n_addEndLine);
    // Qt has no name for an invalid type: it renders as empty text.
    static QString valueTypeName(int n_type);

private:
    int m_exceptionId;
    QSharedPointer<ExceptionSelko> m_parentException;
    QString m_description;
    QString m_className;
    QString m_methodName;
};

#endif // EXCEPTIONSELKO_H
