#ifndef RULECREATOR_H
#define RULECREATOR_H

#include "BaseWorkSpaceCreator.h"

// Makes rule and constraint editors.
class RuleCreator : private BaseWorkSpaceCreator
{
public:
    WidgetWrapper *create() const override;
};

#endif // RULECREATOR_H
