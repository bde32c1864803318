#ifndef CLASSTESTSUPPORT_H
#define CLASSTESTSUPPORT_H

#include "ConstraintModel.h"
#include "ExceptionSelko.h"
#include "ParameterModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"

#include <QSet>
#include <QString>
#include <QTest>

#include <functional>

namespace classtest {

// Runs n_call and checks that it throws E with the given code and literals; an empty text
// is not compared.
template <class E>
bool throwsWith(const std::function<void()> &n_call, int n_code, const QString &n_className,
    const QString &n_methodName)
{
    try {
        n_call();
    } catch (const ExceptionSelko &e) {
        bool same = dynamic_cast<const E *>(&e) != nullptr && e.getExceptionId() == n_code;
        same = same && (n_className.isEmpty() || e.getClassName() == n_className);
        same = same && (n_methodName.isEmpty() || e.getMethodName() == n_methodName);
        if (!same)
            qWarning("Unexpected exception: %d %s %s", e.getExceptionId(),
                qPrintable(e.getClassName()), qPrintable(e.getMethodName()));
        return same;
    }
    qWarning("No exception");
    return false;
}

template <class T> QSet<T> setOf(const QList<T> &n_list)
{
    return QSet<T>(n_list.begin(), n_list.end());
}

template <class T>
bool sameObjects(const QHash<QString, QSharedPointer<T>> &n_first,
    const QHash<QString, QSharedPointer<T>> &n_second)
{
    return setOf(n_first.values()) == setOf(n_second.values());
}

// Adds n_more to n_into; false when a key is already there.
template <class T> bool mergeInto(QHash<QString, T> &n_into, const QHash<QString, T> &n_more)
{
    for (auto it = n_more.cbegin(); it != n_more.cend(); ++it) {
        if (n_into.contains(it.key()))
            return false;
        n_into.insert(it.key(), it.value());
    }
    return true;
}

// Every all set equals the own set united with the children's all sets, for every class of
// the subtree, and every key is the element's id.
inline bool treeIsConsistent(const SelkoClass::SelkoClassPtr &n_class)
{
    QHash<QString, ParameterModel::ParameterModelPtr> parameters = n_class->getOwnParametersHash();
    QHash<QString, RuleModel::RuleModelPtr> rules = n_class->getOwnRulesHash();
    QHash<QString, ConstraintModel::ConstraintModelPtr> constraints
        = n_class->getOwnConstraintsHash();
    QHash<QString, SelkoClass::SelkoClassPtr> classes = n_class->getOwnClassesHash();
    for (const SelkoClass::SelkoClassPtr &child : n_class->getOwnClassesHash()) {
        if (!treeIsConsistent(child) || child->getParent() != n_class)
            return false;
        if (!mergeInto(parameters, child->getParametersHash())
            || !mergeInto(rules, child->getRulesHash())
            || !mergeInto(constraints, child->getConstraintsHash())
            || !mergeInto(classes, child->getAllClassesHash()))
            return false;
    }
    for (const auto &parameter : n_class->getOwnParametersHash()) {
        if (parameter->getParent() != n_class)
            return false;
    }
    for (const auto &rule : n_class->getOwnRulesHash()) {
        if (rule->getParent() != n_class)
            return false;
    }
    return parameters == n_class->getParametersHash() && rules == n_class->getRulesHash()
        && constraints == n_class->getConstraintsHash() && classes == n_class->getAllClassesHash();
}

} // namespace classtest

#endif // CLASSTESTSUPPORT_H
