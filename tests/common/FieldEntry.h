#ifndef FIELDENTRY_H
#define FIELDENTRY_H

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Puts a text into a field as the user does: typed key by key, each key taken or refused on its
// own, or pasted whole from the clipboard with Ctrl+V.
inline void enterText(QWidget *n_field, const QString &n_text, bool n_pasted)
{
    if (!n_pasted) {
        QTest::keyClicks(n_field, n_text);
        return;
    }
    QApplication::clipboard()->setText(n_text);
    QTest::keyClick(n_field, Qt::Key_V, Qt::ControlModifier);
}

#endif // FIELDENTRY_H
