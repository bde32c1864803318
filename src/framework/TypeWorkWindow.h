#ifndef TYPEWORKWINDOW_H
#define TYPEWORKWINDOW_H

#include <QtGlobal>

// The kind of window a window wrapper holds.
enum TypeWorkWindow : qint32 {
    WINDOW_PROJECT = 0,
    WINDOW_RELATIONSHIP = 1,
    WINDOW_ERROR = 2,
    WINDOW_CONSOLE = 3,
    WINDOW_WORKSPACE = 4
};

#endif // TYPEWORKWINDOW_H
