#include "MeantTextCopy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTextDocumentFragment>

MeantTextCopy::MeantTextCopy(QLabel *n_label, const BreakableText &n_text)
    : QObject(n_label)
    , m_label(n_label)
    , m_text(n_text)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &MeantTextCopy::mend);
}

// Only the label's own copy of its selection is mended, which it makes as a text document
// gives plain text; whatever else reaches the clipboard is left alone.
void MeantTextCopy::mend(QClipboard::Mode n_mode)
{
    if (!m_label->hasSelectedText())
        return;
    const int from = m_label->selectionStart();
    const int to = from + m_label->selectedText().size();
    const QString copied
        = QTextDocumentFragment::fromPlainText(m_text.shown().mid(from, to - from)).toPlainText();
    const QString meant = m_text.meant(from, to);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (meant != copied && clipboard->text(n_mode) == copied)
        clipboard->setText(meant, n_mode);
}
