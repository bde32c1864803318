#ifndef IPTRBFSDATA_H
#define IPTRBFSDATA_H

#include "RulePathSet.h"

#include <QSharedPointer>
#include <QWeakPointer>

// Search record that the breadth-first inference keeps on a vertex. T is the kind of vertex
// through which the search reaches this one. The fields are read and written directly by
// the search, its run record and the owners' setBFSParent and reset.
template <class T> class IPtrBFSData
{
public:
    using ObjectTemplateSharedPtr = QSharedPointer<T>;

    virtual ~IPtrBFSData() = default;

    virtual void setBFSParent(ObjectTemplateSharedPtr n_parent) = 0;

    bool m_isExplored = false;
    bool m_isRequired = false;
    QWeakPointer<T> m_BFSParent;
    RulePathSet m_pathSet;
};

#endif // IPTRBFSDATA_H
