#ifndef BASEWORKSPACECREATOR_H
#define BASEWORKSPACECREATOR_H

class WidgetWrapper;

// Makes one kind of editor area inside a new window wrapper, which the caller owns.
class BaseWorkSpaceCreator
{
public:
    virtual ~BaseWorkSpaceCreator() = default;
    virtual WidgetWrapper *create() const = 0;
};

#endif // BASEWORKSPACECREATOR_H
