/*
 * Picks an element's tree text from its short name, with a fallback chosen by object type.
 */
#include "TreeName.h"

#include "RelationVertex.h"

QString TreeName::of(const BaseSelkoObj &n_element)
{
    const QString name = n_element.getShortName();
    if (!name.isEmpty())
        return name;
    switch (n_element.getSelkoObjectType()) {
    case OBJECT_RELATION:
        // The cast is unchecked and relies on the reported type.
        return static_cast<const RelationVertex &>(n_element).getCode();
    case OBJECT_RULE:
    case OBJECT_CONSTRAINT:
        return n_element.getDescription();
    default:
        return name;
    }
}
