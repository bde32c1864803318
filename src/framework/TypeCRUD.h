#ifndef TYPECRUD_H
#define TYPECRUD_H

#include <QtGlobal>

// What a command record asks for.
enum TypeCRUD : qint32 {
    CRUD_CREATE = 0, // an empty editor for a new object under the named node
    CRUD_READ = 1, // the model test tab of a class
    CRUD_UPDATE = 2, // open or bring forward; from the workspace: the object or current tab changed
    CRUD_DELETE = 3 // delete the object; to an open editor: the object was deleted
};

#endif // TYPECRUD_H
