/*
 * Declares the creator of parameter tabs; private inheritance keeps outside code from using it
 * through a base pointer.
 */
#ifndef PARAMETERCREATOR_H
#define PARAMETERCREATOR_H

#include "BaseWorkSpaceCreator.h"

// Makes parameter editors.
class ParameterCreator : private BaseWorkSpaceCreator
{
public:
    WidgetWrapper *create() const override;
};

#endif // PARAMETERCREATOR_H
