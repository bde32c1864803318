#ifndef MEANTTEXTCOPY_H
#define MEANTTEXTCOPY_H

#include "BreakableText.h"

#include <QClipboard>
#include <QObject>

class QLabel;

// While the label shows a text given breaks to wrap at, what the user selects in it and copies
// reaches the clipboard as the text meant: the breaks stay in the label.
class MeantTextCopy : public QObject
{
    Q_OBJECT

public:
    // Belongs to the label, which shows n_text.shown().
    MeantTextCopy(QLabel *n_label, const BreakableText &n_text);

private:
    void mend(QClipboard::Mode n_mode);

    QLabel *m_label;
    BreakableText m_text;
};

#endif // MEANTTEXTCOPY_H
