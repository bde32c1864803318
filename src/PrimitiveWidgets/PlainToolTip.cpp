#include "PlainToolTip.h"

#include <QTextDocument>

QString PlainToolTip::of(const QString &n_text)
{
    if (!Qt::mightBeRichText(n_text))
        return n_text;
    // A paragraph laid out as it is looks as the plain tool tip of the text would: blanks and
    // tabs kept, lines broken only where the text breaks them. The breaks are written as tags,
    // since the parser drops a line break at either end of a paragraph.
    QString escaped = n_text.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped + QStringLiteral("</p>");
}
