#ifndef SELKOSINGLECLASS_H
#define SELKOSINGLECLASS_H

#include "BaseAlgorithm.h"
#include "BaseClassCommonData.h"
#include "BaseSelkoObj.h"

#include <QSharedPointer>
#include <QString>

class BaseAlgorithmData;
class RelationsStorage;

// The part of a class that does not depend on the tree: identity, elements with their
// edges, and the inference algorithm the class is tested with.
class SelkoSingleClass : public BaseClassCommonData, public BaseSelkoObj
{
public:
    explicit SelkoSingleClass(const QString &n_id);
    SelkoSingleClass(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    explicit SelkoSingleClass(QSharedPointer<RelationsStorage> n_relationsStorage);
    SelkoSingleClass(
        const SelkoSingleClass &n_other, QSharedPointer<RelationsStorage> n_relationsStorage);
    ~SelkoSingleClass() override;

    SelkoObjectType getSelkoObjectType() const override;

    QSharedPointer<BaseAlgorithm> getSearchAlgorithm() const;
    void setSearchAlgorithm(BaseAlgorithm::SelkoSearchType n_searchType,
        QSharedPointer<BaseAlgorithmData> n_algorithmData);
    void setSearchAlgorithm(QSharedPointer<BaseAlgorithm> n_searchAlgorithm);

protected:
    QSharedPointer<BaseAlgorithm> m_searchAlgorithm;
};

#endif // SELKOSINGLECLASS_H
