#ifndef BASECRUD_H
#define BASECRUD_H

#include "BaseCreate.h"
#include "BaseDelete.h"
#include "BaseUpdate.h"

// The operations by which the workspace tells an open editor that objects were created,
// changed or deleted elsewhere.
class BaseCRUD : public BaseCreate, public BaseUpdate, public BaseDelete
{
public:
    ~BaseCRUD() override = default;
};

#endif // BASECRUD_H
