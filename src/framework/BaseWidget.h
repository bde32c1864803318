#ifndef BASEWIDGET_H
#define BASEWIDGET_H

// An editor area that can hold unsaved edits. Each area implements changeDataWidget() as
// its Qt signal (declared under "signals:" with override); the window wrapper finds this
// interface by a cross cast of its widget and relays the signal to the workspace.
class BaseWidget
{
public:
    virtual ~BaseWidget() = default;

    virtual void changeDataWidget() = 0;
};

#endif // BASEWIDGET_H
