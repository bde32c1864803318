#ifndef BASEDELETE_H
#define BASEDELETE_H

class CommandItem;

// Removes what the record names.
class BaseDelete
{
public:
    virtual bool deleteItem(CommandItem *n_command) = 0;
    virtual ~BaseDelete() = default;
};

#endif // BASEDELETE_H
