/*
 * Passes the shared dock builder the relation window's kind and a title key counted from the
 * relation container's begin key.
 */
#include "RelationshipBuilder.h"

namespace {

const int TITLE_OFFSET = 7;

} // namespace

RelationshipBuilder::RelationshipBuilder()
    : DockTreeBuilder(WINDOW_RELATIONSHIP,
        InterfaceLanguage::Instance()->getContainerRelationBeginKey() + TITLE_OFFSET)
{
}
