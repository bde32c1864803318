#ifndef RULEMODEL_H
#define RULEMODEL_H

#include "BaseObjectParent.h"
#include "ModelIntegrity.h"
#include "RuleVertexPtrConnData.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QSharedPointer>
#include <QString>

class SelkoClass;
class ParameterModel;

// The rule as a class of the class tree owns it. Its parameter links are
// edited through the owning class, so that both ends of every edge and the
// rule's place in the tree stay consistent.
class RuleModel : public RuleVertexPtrConnData,
                  public BaseObjectParent,
                  public QEnableSharedFromThis<RuleModel>
{
public:
    typedef QSharedPointer<RuleModel> RuleModelPtr;
    typedef QSharedPointer<ParameterModel> ParameterModelPtr;

    RuleModel();
    RuleModel(const RuleModel &n_other);
    RuleModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, ParametersLinks n_inputs,
        ParametersLinks n_outputs, QSharedPointer<SelkoClass> n_parent);
    RuleModel(const QString &n_id, ParametersLinks n_inputs, ParametersLinks n_outputs,
        QSharedPointer<SelkoClass> n_parent);
    RuleModel(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, QSharedPointer<SelkoClass> n_parent);
    RuleModel(const QString &n_id, QSharedPointer<SelkoClass> n_parent);
    ~RuleModel() override;

    void addInputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter);
    void addOutputParameter(const QString &n_linkedName, ParameterModelPtr n_parameter);
    void replaceInputParameter(const QString &n_linkedName, ParameterModelPtr n_new);
    void replaceOutputParameter(const QString &n_linkedName, ParameterModelPtr n_new);
    void removeInputParameter(const QString &n_linkedName);
    void removeOutputParameter(const QString &n_linkedName);
    void deleteInputParameter(const QString &n_linkedName);
    void deleteOutputParameter(const QString &n_linkedName);

    QHash<QString, ParameterModelPtr> getInputParameters() const;
    QHash<QString, ParameterModelPtr> getOutputParameters() const;
    ParameterModelPtr getInputParameter(const QString &n_linkedName) const;
    ParameterModelPtr getOutputParameter(const QString &n_linkedName) const;

    void setParent(QSharedPointer<SelkoClass> n_parent) override;
    void removeParent() override;

    ModelIntegrity checkRuleIntegrity() const;
    void checkSameOutputParameters(ModelIntegrity &n_report) const;
    void checkRuleInputOutputParametersAccord(ModelIntegrity &n_report) const;

private:
    // Runs the rule's own link checks on a scratch rule that shares this rule's relation
    // and links, so a link that would be refused is refused before any end is touched.
    void probeInputLink(
        const QString &n_linkedName, const ParameterModelPtr &n_parameter, bool n_replacing) const;
    void probeOutputLink(const QString &n_linkedName, const ParameterModelPtr &n_parameter) const;
};

#endif // RULEMODEL_H
