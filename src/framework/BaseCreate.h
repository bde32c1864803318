#ifndef BASECREATE_H
#define BASECREATE_H

class CommandItem;

// Adds what the record names (an object or a node).
class BaseCreate
{
public:
    virtual bool createItem(CommandItem *n_command) = 0;
    virtual ~BaseCreate() = default;
};

#endif // BASECREATE_H
