/*
 * Declares the creator of relation tabs; private inheritance keeps outside code from using it
 * through a base pointer.
 */
#ifndef RELATIONSHIPCREATOR_H
#define RELATIONSHIPCREATOR_H

#include "BaseWorkSpaceCreator.h"

// Makes relation editors.
class RelationshipCreator : private BaseWorkSpaceCreator
{
public:
    WidgetWrapper *create() const override;
};

#endif // RELATIONSHIPCREATOR_H
