/*
 * A plain record filled by one of three constructors and then only read through its getters, which
 * return the strings by value.
 */
#include "CommandItem.h"

#include <utility>

// Parent uid and additional information stay empty. The uid is taken by value and moved, which
// saves a copy for temporaries.
CommandItem::CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace, QString n_uid)
    : m_typeCommand(n_typeCommand)
    , m_typeWorkSpace(n_typeWorkSpace)
    , m_uid(std::move(n_uid))
{
}

// Here "a" and "b" after the two enums give uid "a", additional information "b" and an empty
// parent uid; only the five-argument form sets a parent.
CommandItem::CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace, QString n_uid,
    QString n_additionalInformation)
    : m_typeCommand(n_typeCommand)
    , m_typeWorkSpace(n_typeWorkSpace)
    , m_uid(std::move(n_uid))
    , m_additionalInformation(std::move(n_additionalInformation))
{
}

CommandItem::CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace,
    const QString &n_uid, const QString &n_parentUid, const QString &n_additionalInformation)
    : m_typeCommand(n_typeCommand)
    , m_typeWorkSpace(n_typeWorkSpace)
    , m_uid(n_uid)
    , m_parentUid(n_parentUid)
    , m_additionalInformation(n_additionalInformation)
{
}

TypeCRUD CommandItem::getTypeCommand() const
{
    return m_typeCommand;
}

TypeWorkSpaceWindow CommandItem::getTypeWorkSpace() const
{
    return m_typeWorkSpace;
}

QString CommandItem::getUid() const
{
    return m_uid;
}

QString CommandItem::getParentUid() const
{
    return m_parentUid;
}

QString CommandItem::getAdditionalInformation() const
{
    return m_additionalInformation;
}
