#ifndef OBJECTFACTORY_H
#define OBJECTFACTORY_H

#include "TypeWorkSpaceWindow.h"

#include <QHash>
#include <QString>

class BaseColleague;
class WidgetWrapper;

// Makes the editor tabs of the workspace: the editor area of a kind inside its window
// wrapper, titled, with the one colleague that serves every editor of that kind.
class ObjectFactory
{
public:
    ObjectFactory() = default;

    void setColleauges(QHash<TypeWorkSpaceWindow, BaseColleague *> n_colleagues);
    // A new wrapper that the caller owns, or null for a kind without an editor.
    WidgetWrapper *create(TypeWorkSpaceWindow n_type, QString n_title);

private:
    QHash<TypeWorkSpaceWindow, BaseColleague *> m_colleagues;
};

#endif // OBJECTFACTORY_H
