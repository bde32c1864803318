/*
 * Holds the active class pointer and compares senders by address.
 */
#include "BaseMediator.h"

void BaseMediator::setData(SelkoClass *n_class)
{
    m_class = n_class;
}

SelkoClass *BaseMediator::getSelkoClass() const
{
    return m_class;
}

bool BaseMediator::isSender(const BaseColleague *n_sender, const BaseColleague *n_colleague)
{
    // Without the first test a null sender would match an unset colleague.
    return n_colleague && n_sender == n_colleague;
}
