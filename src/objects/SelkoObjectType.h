#ifndef SELKOOBJECTTYPE_H
#define SELKOOBJECTTYPE_H

// Kind of a model element; the numbers are stored in model files and must not change.
enum SelkoObjectType {
    OBJECT_BASE = 0,
    OBJECT_PARAMETER = 1,
    OBJECT_RULE = 2,
    OBJECT_RELATION = 3,
    OBJECT_CONSTRAINT = 4,
    OBJECT_CLASS = 5,
    OBJECT_MODEL = 6
};

#endif // SELKOOBJECTTYPE_H
