#ifndef ICONSTRAINTSDATA_H
#define ICONSTRAINTSDATA_H

#include <QHash>
#include <QSharedPointer>
#include <QString>

class ConstraintModel;

// Constraints of a class (or of an algorithm bound to one), keyed by id.
class IConstraintsData
{
public:
    typedef QSharedPointer<ConstraintModel> ConstraintSharedPtr;

    IConstraintsData();
    IConstraintsData(const IConstraintsData &n_other);
    virtual ~IConstraintsData();

    virtual ConstraintSharedPtr getConstraint(const QString &n_id) const;
    virtual QHash<QString, ConstraintSharedPtr> getConstraintsHash() const;
    virtual int getConstraintsCount() const;
    virtual bool constraintsContains(const QString &n_id) const;

    ConstraintSharedPtr getConstraintPtr(const QString &n_id) const;
    ConstraintSharedPtr getConstraintSharedPtr(const QString &n_id) const;

    void addConstraintPtr(ConstraintSharedPtr n_constraint);
    void addConstraint(const ConstraintModel &n_constraint);
    void deleteConstraint(const QString &n_id);

    void resetConstraints();
    void copyConstraints(const IConstraintsData &n_other);

protected:
    // Open to derived classes: an algorithm shares it with the class it is bound to.
    QHash<QString, ConstraintSharedPtr> m_constraints;
};

#endif // ICONSTRAINTSDATA_H
