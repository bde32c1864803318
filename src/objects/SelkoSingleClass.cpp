/*
 * Builds a class on a relations storage, either new or handed in, and manages the algorithm that
 * works on it. Both setters bind an algorithm to this object through setData, so an instance is
 * installed for one class and a copy makes another. Until a setter installs one, the algorithm
 * pointer is null.
 */
#include "SelkoSingleClass.h"

#include "RelationsStorage.h"
#include "RemoteAlgorithm.h"
#include "RuntimeAlgorithm.h"
#include "StaticAlgorithm.h"

SelkoSingleClass::SelkoSingleClass(const QString &n_id)
    : BaseClassCommonData(QSharedPointer<RelationsStorage>::create())
    , BaseSelkoObj(n_id)
{
}

SelkoSingleClass::SelkoSingleClass(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : BaseClassCommonData(QSharedPointer<RelationsStorage>::create())
    , BaseSelkoObj(n_id, n_shortName, n_description, n_author, n_GUID)
{
}

SelkoSingleClass::SelkoSingleClass(QSharedPointer<RelationsStorage> n_relationsStorage)
    : BaseClassCommonData(n_relationsStorage)
{
}

// Only the identity and the algorithm come from n_other; the common data is built from
// n_relationsStorage alone.
SelkoSingleClass::SelkoSingleClass(
    const SelkoSingleClass &n_other, QSharedPointer<RelationsStorage> n_relationsStorage)
    : BaseClassCommonData(n_relationsStorage)
    , BaseSelkoObj(n_other)
{
    // The copy gets an algorithm of its own made from the same settings record.
    if (n_other.m_searchAlgorithm) {
        setSearchAlgorithm(n_other.m_searchAlgorithm->getAlgorithmType(),
            n_other.m_searchAlgorithm->getAlgorithmData());
    }
}

SelkoSingleClass::~SelkoSingleClass() = default;

SelkoObjectType SelkoSingleClass::getSelkoObjectType() const
{
    return OBJECT_CLASS;
}

QSharedPointer<BaseAlgorithm> SelkoSingleClass::getSearchAlgorithm() const
{
    return m_searchAlgorithm;
}

void SelkoSingleClass::setSearchAlgorithm(
    BaseAlgorithm::SelkoSearchType n_searchType, QSharedPointer<BaseAlgorithmData> n_algorithmData)
{
    if (n_searchType == BaseAlgorithm::SEARCH_KEEP_CURRENT) {
        // Nothing to bind again while no algorithm is installed.
        if (m_searchAlgorithm) {
            // n_algorithmData is ignored on this path: the installed algorithm is only handed this
            // class again.
            m_searchAlgorithm->setData(*this);
        }
        return;
    }
    QSharedPointer<BaseAlgorithm> algorithm;
    if (n_searchType == BaseAlgorithm::SEARCH_RUNTIME) {
        algorithm = QSharedPointer<RuntimeAlgorithm>::create(n_algorithmData);
    } else if (n_searchType == BaseAlgorithm::SEARCH_REMOTE) {
        algorithm = QSharedPointer<RemoteAlgorithm>::create(n_algorithmData);
    } else {
        // Every type other than keep-current, runtime and remote ends up here, so a new enum value
        // gets the static algorithm until it has a branch.
        algorithm = QSharedPointer<StaticAlgorithm>::create(n_algorithmData);
    }
    m_searchAlgorithm = algorithm;
    m_searchAlgorithm->setData(*this);
}

void SelkoSingleClass::setSearchAlgorithm(QSharedPointer<BaseAlgorithm> n_searchAlgorithm)
{
    // A missing algorithm has nothing to bind; the current one stays.
    if (!n_searchAlgorithm) {
        return;
    }
    // Binding comes before the assignment, so if setData throws, the previous algorithm stays
    // installed.
    n_searchAlgorithm->setData(*this);
    m_searchAlgorithm = n_searchAlgorithm;
}
