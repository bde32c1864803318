#ifndef IPARAMETERSDATA_H
#define IPARAMETERSDATA_H

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class ParameterModel;

// Parameters of a class (or of an algorithm bound to one), keyed by id, and the
// parameters whose default value was given through this container.
class IParametersData
{
public:
    typedef QSharedPointer<ParameterModel> ParameterSharedPtr;

    IParametersData();
    IParametersData(const IParametersData &n_other);
    virtual ~IParametersData();

    virtual ParameterSharedPtr getParameter(const QString &n_id) const;
    virtual QHash<QString, ParameterSharedPtr> getParametersHash() const;
    virtual QSet<ParameterSharedPtr> getParametersDefaultValuesSet() const;
    virtual int getParametersCount() const;
    virtual bool parametersContains(const QString &n_id) const;
    virtual void setParameterDefaultValue(const QString &n_id, const QVariant &n_value);
    virtual void setParametersDefaultValues(const QHash<QString, QVariant> &n_values);

    ParameterSharedPtr getParameterPtr(const QString &n_id) const;
    ParameterSharedPtr getParameterSharedPtr(const QString &n_id) const;

    void addParameterPtr(ParameterSharedPtr n_parameter);
    void addParameter(const ParameterModel &n_parameter);
    void deleteParameter(const QString &n_id);

    void resetParameters();
    void copyParameters(const IParametersData &n_other);
    void copyDefaultValue(const IParametersData &n_other);

protected:
    // Open to derived classes: an algorithm shares these with the class it is bound to.
    QHash<QString, ParameterSharedPtr> m_parameters;
    QSet<ParameterSharedPtr> m_parametersDefaultValues;
};

#endif // IPARAMETERSDATA_H
