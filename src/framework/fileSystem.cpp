/*
 * Runs a modal save dialog and returns the chosen name, completed with a suffix taken from the
 * name filter if the user typed none.
 */
#include "fileSystem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The word after "*." of a filter entry that starts with "*." and has no "(" after it, or
// else the word after its first "(*.": "xml" for "XML file (*.xml)".
QString filterSuffix(const QString &n_filter)
{
    // An entry such as "All files (*)" has no word after "*." and gives an empty string, which
    // callers take as no suffix to add.
    static const QRegularExpression suffix(QStringLiteral(R"((?:^\*\.(?!.*\()|\(\*\.)(\w+))"));
    const QRegularExpressionMatch match = suffix.match(n_filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString fileSystem::showSaveFileDialog(QWidget *n_parent, const QString &n_caption,
    const QString &n_directory, const QString &n_filter) const
{
    QFileDialog dialog(n_parent, n_caption, n_directory, n_filter);
    // exec() would otherwise block the whole application; this way only the parent's windows wait.
    if (n_parent)
        dialog.setWindowModality(Qt::WindowModal);

    const QStringList filters = n_filter.split(QStringLiteral(";;"), Qt::KeepEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilter(filters.first());
        const QString suffix = filterSuffix(filters.first());
        if (!suffix.isEmpty())
            dialog.setDefaultSuffix(suffix);
    }

    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted)
        return QString();

    const QStringList selected = dialog.selectedFiles();
    QString fileName = selected.isEmpty() ? QString() : selected.first();
    // Only a name with no suffix at all is completed: "model" becomes "model.xml" under "XML file
    // (*.xml)", while "model.v2" keeps "v2" and is returned as typed.
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty()
        && !dialog.selectedNameFilter().isEmpty()) {
        const QString suffix = filterSuffix(dialog.selectedNameFilter());
        if (!suffix.isEmpty())
            fileName += QLatin1Char('.') + suffix;
    }
    return fileName;
}
