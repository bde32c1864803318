#ifndef TREENAME_H
#define TREENAME_H

#include <QString>

class BaseSelkoObj;

// The name by which the trees show an element: its short name, or, when it has none, a
// relation's body and a rule's or constraint's description. The workspace retitles the nodes by
// the same name, so a node keeps its text through every retitle and rebuild. A node whose
// element has edits its file lacks shows the name followed by the mark.
class TreeName
{
public:
    static constexpr char MARK[] = "*";

    static QString of(const BaseSelkoObj &n_element);
    static bool isMarked(const QString &n_title);

private:
    TreeName() = delete;
};

#endif // TREENAME_H
