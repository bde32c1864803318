#ifndef COMMANDITEM_H
#define COMMANDITEM_H

#include "TypeCRUD.h"
#include "TypeWorkSpaceWindow.h"

#include <QString>

// A command passed from an area through its colleague to a mediator: what to do, with
// which kind of object, and which object. The sender owns the record for the one call;
// receivers read it and keep neither the record nor its address.
class CommandItem
{
public:
    CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace, QString n_uid);
    // The fourth argument is the display name, not the parent's id.
    CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace, QString n_uid,
        QString n_additionalInformation);
    CommandItem(TypeCRUD n_typeCommand, TypeWorkSpaceWindow n_typeWorkSpace, const QString &n_uid,
        const QString &n_parentUid, const QString &n_additionalInformation);

    TypeCRUD getTypeCommand() const;
    TypeWorkSpaceWindow getTypeWorkSpace() const;
    QString getUid() const;
    QString getParentUid() const;
    QString getAdditionalInformation() const;

private:
    TypeCRUD m_typeCommand;
    TypeWorkSpaceWindow m_typeWorkSpace;
    QString m_uid;
    QString m_parentUid;
    QString m_additionalInformation;
};

#endif // COMMANDITEM_H
