/*
 * Declares the common base of the algorithms: the class elements inherited from
 * BaseClassCommonData, a solution record, and the working containers for search and constraints. A
 * caller binds a class with setData, adds known and required parameters, then calls calculate,
 * which in StaticAlgorithm and RuntimeAlgorithm starts with search by itself. The outcome is read
 * from the record that getAlgorithmSolution returns.
 */
#ifndef BASEALGORITHM_H
#define BASEALGORITHM_H

#include "AlgorithmSolution.h"
#include "BaseAlgorithmData.h"
#include "BaseClassCommonData.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class BaseSelkoObj;
class ConstraintModel;
class ParameterModel;
class RuleModel;

// An inference algorithm carried by a class. Binding with setData makes its
// containers share the class's own element objects, so every value and search
// mark written during a run lands in the class's elements.
class BaseAlgorithm : public BaseClassCommonData
{
public:
    typedef QSharedPointer<ParameterModel> ParameterPtr;
    typedef QSharedPointer<RuleModel> RulePtr;
    typedef QSharedPointer<ConstraintModel> ConstraintPtr;
    // The search queue mixes rules and parameters, so they are held by their common base and told
    // apart with getSelkoObjectType.
    typedef QSharedPointer<BaseSelkoObj> SearchObjectPtr;

    enum SelkoSearchType {
        SEARCH_STATIC = 0,
        SEARCH_RUNTIME = 1,
        SEARCH_REMOTE = 2,
        SEARCH_KEEP_CURRENT = 3
    };

    BaseAlgorithm();
    BaseAlgorithm(bool n_useDefaultValues, bool n_useConstraints);
    explicit BaseAlgorithm(QSharedPointer<BaseAlgorithmData> n_algorithmData);
    BaseAlgorithm(
        const BaseClassCommonData &n_classData, QSharedPointer<BaseAlgorithmData> n_algorithmData);
    ~BaseAlgorithm() override;

    void setData(BaseClassCommonData &n_classData);

    virtual void addKnownParameter(ParameterPtr n_parameter);
    virtual void addKnownParameter(ParameterPtr n_parameter, const QVariant &n_value);
    virtual void addKnownParameter(const QString &n_parameterId, const QVariant &n_value);
    virtual void addRequiredParameter(const QString &n_parameterId);

    virtual SelkoSearchType getAlgorithmType() const = 0;
    virtual void search() = 0;
    // In StaticAlgorithm and RuntimeAlgorithm false means that a constraint failed before any rule
    // ran. A constraint that fails after a rule still gives true, so the caller has to read the
    // solution status too.
    virtual bool calculate() = 0;
    virtual void resetAlgorithm() = 0;
    virtual QSharedPointer<BaseAlgorithmData> getAlgorithmData();

    void addKnownParameters(const QHash<ParameterPtr, QVariant> &n_parameters);
    void addKnownParameters(const QHash<QString, QVariant> &n_parameters);
    void setKnownParameters(QHash<ParameterPtr, QVariant> n_parameters);
    void setKnownParameters(QSet<ParameterPtr> n_parameters);
    void addRequiredParameter(ParameterPtr n_parameter);
    void addRequiredParameters(QSet<ParameterPtr> n_parameters);
    void addRequiredParameters(const QList<QString> &n_parameterIds);
    void addRequiredParameters(const QSet<QString> &n_parameterIds);
    void setRequiredParameters(QSet<ParameterPtr> n_parameters);

    void setUseDefaultValues(bool n_useDefaultValues);
    void setUseConstraints(bool n_useConstraints);

    QSharedPointer<AlgorithmSolution> getAlgorithmSolution();

protected:
    QSharedPointer<AlgorithmSolution> m_algorithmSolution;
    // Constraints filed under the rule after which they are checked; those that concern only the
    // known parameters sit under the m_noRule key of StaticAlgorithm.
    QMultiHash<RulePtr, ConstraintPtr> m_constraintsToCheck;
    bool m_useDefaultValues;
    bool m_useConstraints;
    QList<SearchObjectPtr> m_searchQueue;
    // Kept as a shared pointer to the base type, so a derived record such as RemoteAlgorithmData
    // can be recovered with a dynamic cast.
    QSharedPointer<BaseAlgorithmData> m_algorithmData;
};

#endif // BASEALGORITHM_H
