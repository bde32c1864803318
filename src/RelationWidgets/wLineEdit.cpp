/*
 * Keeps a focus flag that is updated before each signal goes out, so connected slots already read
 * the new state.
 */
#include "wLineEdit.h"

wLineEdit::wLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

bool wLineEdit::isFocused() const
{
    return m_focused;
}

void wLineEdit::focusInEvent(QFocusEvent *event)
{
    m_focused = true;
    emit gotFocus();
    QLineEdit::focusInEvent(event);
}

void wLineEdit::focusOutEvent(QFocusEvent *event)
{
    m_focused = false;
    emit lostFocus();
    QLineEdit::focusOutEvent(event);
}
