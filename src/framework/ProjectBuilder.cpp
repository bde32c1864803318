/*
 * Passes the shared dock builder a window kind and a title key counted from the main interface's
 * begin key.
 */
#include "ProjectBuilder.h"

namespace {

const int TITLE_OFFSET = 110;

} // namespace

ProjectBuilder::ProjectBuilder()
    : DockTreeBuilder(
        WINDOW_PROJECT, InterfaceLanguage::Instance()->getMainInterfaceBeginKey() + TITLE_OFFSET)
{
}
