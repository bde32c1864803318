/*
 * Stores the id and descriptive texts of an object and decides when two objects count as the same.
 * The one-argument constructor and setId refuse an empty id by throwing. The default and
 * five-argument constructors do not check it, so an object can exist without an id until setId is
 * called.
 */
#include "BaseSelkoObj.h"

#include "NoIdExceptionSelko.h"

BaseSelkoObj::BaseSelkoObj() = default;

BaseSelkoObj::BaseSelkoObj(const QString &n_Id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID)
    : m_id(n_Id)
    , m_shortName(n_shortName)
    , m_description(n_description)
    , m_author(n_author)
    , m_GUID(n_GUID)
{
}

BaseSelkoObj::BaseSelkoObj(const QString &n_Id)
    : m_id(n_Id)
{
    if (n_Id.isEmpty())
        throw NoIdExceptionSelko(
            "BaseSelkoObj", "BaseSelkoObj(const QString &n_Id)", QSharedPointer<ExceptionSelko>());
}

BaseSelkoObj::~BaseSelkoObj() = default;

SelkoObjectType BaseSelkoObj::getSelkoObjectType() const
{
    return OBJECT_BASE;
}

QString BaseSelkoObj::getId() const
{
    return m_id;
}

QString BaseSelkoObj::getShortName() const
{
    return m_shortName;
}

QString BaseSelkoObj::getDescription() const
{
    return m_description;
}

QString BaseSelkoObj::getAuthor() const
{
    return m_author;
}

QString BaseSelkoObj::getGUID() const
{
    return m_GUID;
}

void BaseSelkoObj::setId(const QString &n_Id)
{
    // Checked before the assignment, so after a throw the object still has its old id.
    if (n_Id.isEmpty())
        throw NoIdExceptionSelko(
            "BaseSelkoObj", "setId(const QString &n_Id)", QSharedPointer<ExceptionSelko>());
    m_id = n_Id;
}

void BaseSelkoObj::setShortName(const QString &n_shortName)
{
    m_shortName = n_shortName;
}

void BaseSelkoObj::setDescription(const QString &n_description)
{
    m_description = n_description;
}

void BaseSelkoObj::setAuthor(const QString &n_author)
{
    m_author = n_author;
}

void BaseSelkoObj::setGUID(const QString &n_GUID)
{
    m_GUID = n_GUID;
}

bool BaseSelkoObj::operator==(const BaseSelkoObj &n_obj) const
{
    // The type call is virtual, so a derived object with id "a" differs from a plain base object
    // with id "a" if its class reports another type. The texts play no part: the same id and type
    // with different short names are equal.
    return m_id == n_obj.getId() && getSelkoObjectType() == n_obj.getSelkoObjectType();
}

bool BaseSelkoObj::operator!=(const BaseSelkoObj &n_obj) const
{
    return !(*this == n_obj);
}

QString BaseSelkoObj::convertSelkoObjectTypeToString(SelkoObjectType n_type)
{
    switch (n_type) {
    case OBJECT_BASE:
        return QStringLiteral("Base");
    case OBJECT_PARAMETER:
        return QStringLiteral("Parameter");
    case OBJECT_RULE:
        return QStringLiteral("Rule");
    case OBJECT_RELATION:
        return QStringLiteral("Relation");
    case OBJECT_CONSTRAINT:
        return QStringLiteral("Constraint");
    // Classes and models have no text here and leave the switch for the empty string. Without a
    // default label, a compiler that checks switches can warn about a new enumerator that is not
    // handled.
    case OBJECT_CLASS:
    case OBJECT_MODEL:
        break;
    }
    return QString();
}
