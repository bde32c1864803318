/*
 * Declares the creator that puts a new class editor into a wrapper.
 */
#ifndef CLASSCREATOR_H
#define CLASSCREATOR_H

#include "BaseWorkSpaceCreator.h"

// Makes class editors.
class ClassCreator : private BaseWorkSpaceCreator
{
public:
    WidgetWrapper *create() const override;
};

#endif // CLASSCREATOR_H
