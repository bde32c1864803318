/*
 * Shortens names for titles and lists, and brings errors to the user. A refused input goes to the
 * colleague's error list if there is one, otherwise to a message box; showError() uses a box in
 * either case.
 */
#include "editorsupport.h"

#include "EditorColleague.h"
#include "Errors/ErrorDictionary.h"
#include "MessageItem.h"
#include "UserMessageBox.h"

namespace {

const int ERROR_TITLE_OFFSET = 1;

QString errorTitle()
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    return errors->getTextById(errors->getSelkoIDEBeginKey() + ERROR_TITLE_OFFSET);
}

QString cut(const QString &n_text, int n_length)
{
    // A name of exactly n_length characters stays whole. With a limit of 15, one of 16 characters
    // becomes its first 15 and "...", 18 in all.
    if (n_text.length() <= n_length)
        return n_text;
    return n_text.left(n_length) + QStringLiteral("...");
}

}

namespace editorsupport {

QString windowTitle(const QString &n_name)
{
    return cut(n_name, 15);
}

QString listEntry(const QString &n_name)
{
    return cut(n_name, 50);
}

void reportError(
    QWidget *n_editor, EditorColleague *n_colleague, const QString &n_uid, const QString &n_text)
{
    if (n_colleague) {
        // The message lives on the stack, so its address is valid only during sendError().
        MessageItem message(MESSAGE_ERROR, n_uid, n_text);
        n_colleague->sendError(&message);
        return;
    }
    UserMessageBox::show(n_editor, QMessageBox::Critical, errorTitle(), n_text);
}

void showError(QWidget *n_editor, const ExceptionSelko &n_error)
{
    UserMessageBox::showError(n_editor, errorTitle(), n_error);
}

}
