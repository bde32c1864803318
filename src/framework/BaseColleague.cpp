/*
 * Stores the mediator for derived colleagues; retranslate() does nothing unless overridden.
 */
#include "BaseColleague.h"

BaseColleague::BaseColleague(BaseMediator *n_mediator)
    : m_mediator(n_mediator)
{
}

void BaseColleague::retranslate() { }

BaseMediator *BaseColleague::getMediator() const
{
    return m_mediator;
}
