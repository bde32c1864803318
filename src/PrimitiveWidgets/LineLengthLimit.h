#ifndef LINELENGTHLIMIT_H
#define LINELENGTHLIMIT_H

#include <QValidator>

class QLineEdit;

// The limit on what the user types into a line field (a name's 255 characters) that still lets
// the field hold a longer text of the model whole. The field's maximum length alone would cut
// such a text the moment it is shown, and a save would write what is left. A text beyond the
// limit may be shortened but never lengthened, so every character past the limit is one the
// model gave.
class LineLengthLimit : public QValidator
{
    Q_OBJECT

public:
    // Becomes the field's validator and is owned by the field.
    LineLengthLimit(QLineEdit *n_field, int n_limit);

    // Shows a text of the model, whole however long it is.
    void setText(const QString &n_text);

    State validate(QString &n_input, int &n_position) const override;

    // A field without a limit of its own that shows a text of the model (a body, a value) holds
    // any length: the toolkit's default maximum would cut it at 32,767 characters.
    static void holdAnyLength(QLineEdit *n_field);

private:
    void follow(const QString &n_text);

    QLineEdit *m_field;
    int m_limit;
    int m_allowed;
};

#endif // LINELENGTHLIMIT_H
