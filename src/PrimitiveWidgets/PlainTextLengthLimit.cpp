/*
 * Compares the field's text with m_held, the last accepted text, at each keep() and accepts, cuts
 * or takes back the change. m_edited decides whether text() answers from the field or from the
 * model.
 */
#include "PlainTextLengthLimit.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextEdit>

PlainTextLengthLimit::PlainTextLengthLimit(QTextEdit *n_field, int n_limit)
    : QObject(n_field)
    , m_field(n_field)
    , m_limit(n_limit)
{
}

void PlainTextLengthLimit::setText(const QString &n_text)
{
    {
        // While this is set, keep() ignores the change, which is not the user's.
        const QScopedValueRollback<bool> showing(m_showing, true);
        m_field->setPlainText(n_text);
    }
    m_modelText = n_text;
    // Read back from the field, since its plain text can differ from n_text and keep() compares
    // with it.
    m_held = m_field->toPlainText();
    m_edited = false;
}

void PlainTextLengthLimit::keep()
{
    if (m_showing)
        return;
    const QString text = m_field->toPlainText();
    if (text == m_held)
        return;
    if (text.size() <= qMax(m_limit, m_held.size())) {
        m_held = text;
        m_edited = true;
        return;
    }
    if (m_held.size() <= m_limit) {
        m_held = text.left(m_limit);
        m_edited = true;
        // m_held is already updated, so a keep() brought on by this call finds no difference.
        m_field->setPlainText(m_held);
        m_field->moveCursor(QTextCursor::End);
        return;
    }
    // The edit would lengthen a text of the model past the limit: it is taken back, and the
    // cursor stays where it began.
    const int position = m_field->textCursor().position() - (text.size() - m_held.size());
    m_field->setPlainText(m_held);
    QTextCursor cursor = m_field->textCursor();
    // With 15 characters held and 3 typed at position 4, the cursor stood at 7 and returns to 4.
    cursor.setPosition(qBound(0, position, m_held.size()));
    m_field->setTextCursor(cursor);
}

QString PlainTextLengthLimit::text() const
{
    return m_edited ? m_field->toPlainText() : m_modelText;
}
