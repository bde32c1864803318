#ifndef BASEUPDATE_H
#define BASEUPDATE_H

class CommandItem;

// Brings the area up to date with what the record names.
class BaseUpdate
{
public:
    virtual bool updateItem(CommandItem *n_command) = 0;
    virtual ~BaseUpdate() = default;
};

#endif // BASEUPDATE_H
