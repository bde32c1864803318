#ifndef TREENAME_H
#define TREENAME_H

#include <QString>

class BaseSelkoObj;

// The name by which the trees show an element: its short name, or, when it has none, a
// relation's body and a rule's or constraint's description. The workspace retitles the nodes by
// the same name, so a node keeps its text through every retitle and rebuild.
class TreeName
{
public:
    static QString of(const BaseSelkoObj &n_element);

private:
    TreeName() = delete;
};

#endif // TREENAME_H
