#ifndef CONSOLECOLLEAGUE_H
#define CONSOLECOLLEAGUE_H

#include "BaseColleague.h"

#include <QPointer>
#include <QStringList>

class QWidget;
class wConsoleArea;

// Colleague of the console: the test mediator writes the result lines of a run through it.
class ConsoleColleague : private BaseColleague
{
public:
    explicit ConsoleColleague(BaseMediator *n_mediator);

    // Keeps the widget when it is a console, else holds none.
    void setConsoleWidget(QWidget *n_widget);
    // Appends the lines and gives the console the keyboard focus.
    virtual void setInformation(QStringList n_lines);
    void clear();
    void retranslate() override;

private:
    QPointer<wConsoleArea> m_consoleArea;
};

#endif // CONSOLECOLLEAGUE_H
