#ifndef PLAINTEXTLENGTHLIMIT_H
#define PLAINTEXTLENGTHLIMIT_H

#include <QObject>
#include <QString>

class QTextEdit;

// The limit on what the user types into a plain text field (a description's 5000 characters)
// that still lets the field hold a longer text of the model whole. A text that the user's edit
// takes past the limit is cut back to it, as typed text always was; a text of the model already
// past the limit may be shortened but never lengthened, so nothing of it is cut.
class PlainTextLengthLimit : public QObject
{
public:
    // Owned by the field.
    PlainTextLengthLimit(QTextEdit *n_field, int n_limit);

    // Shows a text of the model, whole however long it is.
    void setText(const QString &n_text);

    // To be called on every change of the field's text, before the change is reported.
    void keep();

    // What a save writes: the text of the model exactly as it came while the user has not
    // edited it (the field's plain text turns non-breaking spaces and line separators into
    // ordinary ones), else the field's text.
    QString text() const;

private:
    QTextEdit *m_field;
    int m_limit;
    QString m_modelText;
    QString m_held;
    bool m_edited = true;
    bool m_showing = false;
};

#endif // PLAINTEXTLENGTHLIMIT_H
