/*
 * Picks the creator for a tab kind, lets it build the wrapper with its editor inside, then adds
 * the title and the colleague. The colleague table must be set before create is called, because
 * the colleague is looked up at that moment.
 */
#include "ObjectFactory.h"

#include "ClassCreator.h"
#include "ParameterCreator.h"
#include "RelationshipCreator.h"
#include "RuleCreator.h"
#include "TestClassCreator.h"
#include "WidgetWrapper.h"

#include <utility>

void ObjectFactory::setColleauges(QHash<TypeWorkSpaceWindow, BaseColleague *> n_colleagues)
{
    m_colleagues = std::move(n_colleagues);
}

WidgetWrapper *ObjectFactory::create(TypeWorkSpaceWindow n_type, QString n_title)
{
    WidgetWrapper *wrapper = nullptr;
    switch (n_type) {
    case WORKSPACE_CLASS:
        wrapper = ClassCreator().create();
        break;
    case WORKSPACE_PARAMETER:
        wrapper = ParameterCreator().create();
        break;
    case WORKSPACE_RELATION:
        wrapper = RelationshipCreator().create();
        break;
    case WORKSPACE_RULE:
        wrapper = RuleCreator().create();
        break;
    case WORKSPACE_TEST:
        wrapper = TestClassCreator().create();
        break;
    case WORKSPACE_NONE:
        return nullptr;
    }
    if (!wrapper)
        return nullptr;
    wrapper->setTitle(n_title);
    // A kind missing from the table gives a null colleague, since value() then returns a
    // default-constructed pointer.
    wrapper->setColleague(m_colleagues.value(n_type));
    return wrapper;
}
