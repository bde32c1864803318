#ifndef EDITORSUPPORT_H
#define EDITORSUPPORT_H

#include <QString>

class EditorColleague;
class ExceptionSelko;
class QWidget;

// What the class, relation and rule editors do alike.
namespace editorsupport {

// Tab titles show at most 15 characters of a name, then "...".
QString windowTitle(const QString &n_name);

// Entries of selection lists show at most 50 characters of a name, then "...".
QString listEntry(const QString &n_name);

// A refused input goes to the error list through the editor's colleague, about the element
// n_uid (empty while it is not saved); an editor without a colleague shows it in a message box.
void reportError(
    QWidget *n_editor, EditorColleague *n_colleague, const QString &n_uid, const QString &n_text);

// An error met while a dialog of the editor ran, shown with its causes.
void showError(QWidget *n_editor, const ExceptionSelko &n_error);

}

#endif // EDITORSUPPORT_H
