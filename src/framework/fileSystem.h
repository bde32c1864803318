#ifndef FILESYSTEM_H
#define FILESYSTEM_H

#include <QString>

class QWidget;

// The save dialog of model files: a name typed without a suffix gets the suffix of the
// chosen name filter.
class fileSystem
{
public:
    // The chosen file name; a null string when the dialog was cancelled.
    QString showSaveFileDialog(QWidget *n_parent, const QString &n_caption,
        const QString &n_directory, const QString &n_filter) const;
};

#endif // FILESYSTEM_H
