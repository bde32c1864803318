/*
 * Keeps named values in one hash and splits writing into two strict halves: adding demands a new
 * name, setting demands a known one, and a breach throws before the hash changes. Reading or
 * deleting an unknown name throws as well, so a caller that is unsure can ask
 * containAdditionalField first.
 */
#include "AdditionalFields.h"

#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"

void AdditionalFields::addAdditionalField(
    const QString &n_additionalFieldName, const QVariant &n_value)
{
    if (m_additionalFields.contains(n_additionalFieldName))
        throw ElementAlreadyExistExceptionSelko(n_additionalFieldName, "AdditionalFields",
            "addAdditionalField(const QString &n_additionalFieldName, const QVariant &n_value)",
            QSharedPointer<ExceptionSelko>());
    m_additionalFields.insert(n_additionalFieldName, n_value);
}

// Goes through addAdditionalField pair by pair, so a name already held throws; pairs inserted
// before it stay, and the hash's own order decides which those are.
void AdditionalFields::addAdditionalFields(const QHash<QString, QVariant> &n_fields)
{
    for (auto it = n_fields.cbegin(); it != n_fields.cend(); ++it)
        addAdditionalField(it.key(), it.value());
}

void AdditionalFields::setAdditionalFieldValue(
    const QString &n_allowedField, const QVariant &n_value)
{
    if (!m_additionalFields.contains(n_allowedField))
        throw NoElementExceptionSelko(n_allowedField, "AdditionalFields",
            "setAdditionalFieldValue(const QString &n_allowedField, const QVariant &n_value)",
            QSharedPointer<ExceptionSelko>());
    // QHash::insert replaces the value of a key it already holds; without the check above, it
    // would create the name instead.
    m_additionalFields.insert(n_allowedField, n_value);
}

QVariant AdditionalFields::getAdditionalField(const QString &n_name) const
{
    const auto it = m_additionalFields.constFind(n_name);
    if (it == m_additionalFields.cend())
        throw NoElementExceptionSelko(n_name, "AdditionalFields",
            "getAdditionalField(const QString &n_name, const QVariant &n_value)",
            QSharedPointer<ExceptionSelko>());
    return it.value();
}

bool AdditionalFields::containAdditionalField(const QString &n_name) const
{
    return m_additionalFields.contains(n_name);
}

QHash<QString, QVariant> AdditionalFields::getAdditionalFields() const
{
    return m_additionalFields;
}

void AdditionalFields::deleteAdditionalField(const QString &n_allowedField)
{
    deleteFromHash(n_allowedField);
}

void AdditionalFields::deleteFromHash(const QString &n_allowedField)
{
    // The count returned by remove() tells a missing name (0) from a deleted one (1) without a
    // second lookup.
    if (m_additionalFields.remove(n_allowedField) == 0)
        throw NoElementExceptionSelko(n_allowedField, "AdditionalFields",
            "deleteFromHash(const QString &n_allowedField)", QSharedPointer<ExceptionSelko>());
}

void AdditionalFields::clearAdditionalFields()
{
    m_additionalFields.clear();
}
