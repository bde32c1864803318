#ifndef WLINEEDIT_H
#define WLINEEDIT_H

#include <QLineEdit>

// A line edit that tells when it gains or loses the keyboard focus, so that an editor can
// remember which of its fields the user worked in last.
class wLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit wLineEdit(QWidget *parent = nullptr);

    bool isFocused() const;

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_focused = false;
};

#endif // WLINEEDIT_H
