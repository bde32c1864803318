#ifndef ERRORCOLLEAGUE_H
#define ERRORCOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>

class MessageItem;
class QWidget;
class wErrorArea;

// Colleague of the error list. The mediators and the director reach the list only
// through it; nothing hands it to a mediator as a sender.
class ErrorColleague : private BaseColleague
{
public:
    explicit ErrorColleague(BaseMediator *n_mediator);

    // Keeps the widget when it is an error list, else holds none.
    void setErrorWidget(QWidget *n_widget);
    // Adds one row for the message; the caller keeps the record.
    virtual void addError(MessageItem *n_message);
    virtual void clear();
    // Whether a row of the list mentions an error.
    bool isErrorChecked() const;
    void retranslate() override;

private:
    QPointer<wErrorArea> m_errorArea;
};

#endif // ERRORCOLLEAGUE_H
