#ifndef RULEMODEL_H
#define RULEMODEL_H

#include "BaseObjectParent.h"
#include "ModelIntegrity.h"
#include "RuleVertexPtrConnData.h"
#include "sharedcast.h"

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

    // Visit (linked name, parameter) as the two hashes above list them, null for a link that is
    // not live, without building a hash: the search, the run and the integrity check walk the
    // links of every rule, and a hash per rule and per step cost more than the steps themselves.
    template <class Visit> void forEachInputParameter(Visit n_visit) const
    {
        visitLinks<ParameterModel>(m_inputParameters, n_visit);
    }
    template <class Visit> void forEachOutputParameter(Visit n_visit) const
    {
        visitLinks<ParameterModel>(m_outputParameters, n_visit);
    }

    // The same walks over live links only: an empty or expired link has no parameter to
    // visit, and the inference engine must pass over it instead of dereferencing it.
    template <class Visit> void forEachLiveInputParameter(Visit n_visit) const
    {
        forEachInputParameter(skippingNull(n_visit));
    }
    template <class Visit> void forEachLiveOutputParameter(Visit n_visit) const
    {
        forEachOutputParameter(skippingNull(n_visit));
    }

    void setParent(QSharedPointer<SelkoClass> n_parent) override;
    void removeParent() override;

    ModelIntegrity checkRuleIntegrity() const;
    void checkSameOutputParameters(ModelIntegrity &n_report) const;
    void checkRuleInputOutputParametersAccord(ModelIntegrity &n_report) const;

private:
    // The links are taken by a shared copy, so a visit that edits the rule does not disturb
    // the walk; the copy costs a reference count, not a hash.
    template <class Model, class Visit>
    static void visitLinks(const PtrLinkerHash<ParameterVertexPtrConn> &n_links, Visit &n_visit)
    {
        const QHash<QString, QWeakPointer<ParameterVertexPtrConn>> links = n_links.m_linkedObjects;
        for (auto it = links.cbegin(); it != links.cend(); ++it) {
            n_visit(it.key(), sharedcast::toModel<Model>(it.value().toStrongRef()));
        }
    }

    template <class Visit> static auto skippingNull(Visit &n_visit)
    {
        return [&n_visit](const QString &n_name, const ParameterModelPtr &n_parameter) {
            if (n_parameter) {
                n_visit(n_name, n_parameter);
            }
        };
    }

    // Runs the rule's own link checks on a scratch rule that shares this rule's relation
    // and links, so a link that would be refused is refused before any end is touched.
    void probeInputLink(
        const QString &n_linkedName, const ParameterModelPtr &n_parameter, bool n_replacing) const;
    void probeOutputLink(const QString &n_linkedName, const ParameterModelPtr &n_parameter) const;
};

#endif // RULEMODEL_H
