#ifndef TESTMODELCOLLEAGUE_H
#define TESTMODELCOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>
#include <QStringList>

class MessageItem;
class QWidget;
class wClassTestArea;

// Colleague of the model test tabs: their run errors go to the error list and their result
// lines to the console, both through the test mediator.
class TestModelColleague : public BaseColleague
{
public:
    explicit TestModelColleague(BaseMediator *n_mediator);

    void sendError(MessageItem *n_message);
    void sendInformation(QStringList n_lines);

    // Keeps the widget when it is a test tab, else holds none.
    void setWidget(QWidget *n_widget);
    bool validateWidget() const;
    void run();
    void showGraph();
    void deleteNode(const QString &n_id);

private:
    QPointer<wClassTestArea> m_testArea;
};

#endif // TESTMODELCOLLEAGUE_H
