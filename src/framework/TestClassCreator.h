#ifndef TESTCLASSCREATOR_H
#define TESTCLASSCREATOR_H

#include "BaseWorkSpaceCreator.h"

// Makes model test tabs.
class TestClassCreator : private BaseWorkSpaceCreator
{
public:
    WidgetWrapper *create() const override;
};

#endif // TESTCLASSCREATOR_H
