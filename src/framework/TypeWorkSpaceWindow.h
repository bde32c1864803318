#ifndef TYPEWORKSPACEWINDOW_H
#define TYPEWORKSPACEWINDOW_H

#include <QtGlobal>

// The kind of an editor tab, and so of the object a command concerns. 2 and 6 are unused.
enum TypeWorkSpaceWindow : qint32 {
    WORKSPACE_CLASS = 0,
    WORKSPACE_PARAMETER = 1,
    WORKSPACE_RELATION = 3,
    WORKSPACE_RULE = 4, // a rule or a constraint
    WORKSPACE_TEST = 5,
    WORKSPACE_NONE = 7
};

#endif // TYPEWORKSPACEWINDOW_H
