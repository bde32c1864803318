#ifndef CONSTRAINTMODEL_H
#define CONSTRAINTMODEL_H

#include "BaseObjectParent.h"
#include "ConstraintVertexPtrConnData.h"
#include "ModelIntegrity.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QSharedPointer>
#include <QString>

class SelkoClass;
class ParameterModel;

// The constraint as a class of the class tree owns it. Its inputs are edited
// through the owning class so that the constraint's links and the parameters'
// constraint lists change together.
class ConstraintModel : public ConstraintVertexPtrConnData,
                        public BaseObjectParent,
                        public QEnableSharedFromThis<ConstraintModel>
{
public:
    typedef QSharedPointer<ConstraintModel> ConstraintModelPtr;
    typedef QSharedPointer<ParameterModel> ParameterModelPtr;

    ConstraintModel();
    ConstraintModel(const ConstraintModel &n_other);
    ConstraintModel(const QString &n_id, QSharedPointer<SelkoClass> n_parent);
    ConstraintModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, QSharedPointer<SelkoClass> n_parent);
    ~ConstraintModel() override;

    void addInputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter);
    void replaceInputParameter(const QString &n_linkedName, ParameterModelPtr n_new);
    void removeInputParameter(const QString &n_linkedName);
    void deleteInputParameter(const QString &n_linkedName);

    ParameterModelPtr getInputParameter(const QString &n_linkedName) const;
    QHash<QString, ParameterModelPtr> getInputParameters() const;

    ModelIntegrity checkConstraintIntegrity() const;

    void setParent(QSharedPointer<SelkoClass> n_parent) override;
    void removeParent() override;

private:
    // Runs the constraint's own link checks on a scratch constraint that shares this
    // one's relation and links, so a refused link is refused before any end is touched.
    void probeInputLink(
        const QString &n_linkedName, const ParameterModelPtr &n_parameter, bool n_replacing) const;
};

#endif // CONSTRAINTMODEL_H
