#ifndef EDITORTESTSUPPORT_H
#define EDITORTESTSUPPORT_H

// What the editor suites share: a mediator that keeps what the editors report, and a
// message-box presenter that answers at once and keeps what was shown.

#include "BaseMediator.h"
#include "MessageItem.h"
#include "UserMessageBox.h"

#include <QList>
#include <QPair>
#include <QStringList>

class BaseColleague;
class CommandItem;

namespace editortest {

class RecordingMediator : public BaseMediator
{
public:
    void send(CommandItem *, BaseColleague *) const override { }
    bool command(CommandType n_type, BaseColleague *) const override
    {
        if (n_type == COMMAND_CLEAR_ERRORS) {
            ++clears;
            errors.clear();
            uids.clear();
        }
        return true;
    }
    void sendError(MessageItem *n_message, BaseColleague *) const override
    {
        errors.append(n_message->getInformation());
        uids.append(n_message->getUid());
    }
    void sendInformation(QStringList, BaseColleague *) const override { }

    // The error list as the user would see it: what was sent since the last clearing.
    mutable QStringList errors;
    mutable QStringList uids;
    mutable int clears = 0;
};

struct ShownBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Installs a presenter for the lifetime of the object.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
    {
        UserMessageBox::setPresenter(
            [this](QWidget *, QMessageBox::Icon n_icon, const QString &n_title,
                const QString &n_text, QMessageBox::StandardButtons) {
                boxes.append({ n_icon, n_title, n_text });
                return QMessageBox::Ok;
            });
    }
    ~MessageBoxRecorder() { UserMessageBox::setPresenter(UserMessageBox::Presenter()); }

    QList<ShownBox> boxes;
};

}

#endif // EDITORTESTSUPPORT_H
