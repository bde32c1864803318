/*
 * Declares the identity part that derived objects build on: an id, some descriptive texts and a
 * virtual type query that a derived class can override to say what it is.
 */
#ifndef BASESELKOOBJ_H
#define BASESELKOOBJ_H

#include "SelkoObjectType.h"

#include <QString>

// Identity record of every element, class and model.
class BaseSelkoObj
{
public:
    BaseSelkoObj();
    BaseSelkoObj(const BaseSelkoObj &n_obj) = default;
    BaseSelkoObj(const QString &n_Id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID);
    explicit BaseSelkoObj(const QString &n_Id);
    // Virtual, so an object of a derived class may be deleted through a BaseSelkoObj pointer.
    virtual ~BaseSelkoObj();

    BaseSelkoObj &operator=(const BaseSelkoObj &n_obj) = default;

    virtual SelkoObjectType getSelkoObjectType() const;

    QString getId() const;
    QString getShortName() const;
    QString getDescription() const;
    QString getAuthor() const;
    QString getGUID() const;

    void setId(const QString &n_Id);
    void setShortName(const QString &n_shortName);
    void setDescription(const QString &n_description);
    void setAuthor(const QString &n_author);
    void setGUID(const QString &n_GUID);

    bool operator==(const BaseSelkoObj &n_obj) const;
    bool operator!=(const BaseSelkoObj &n_obj) const;

    // Static, so a type can be turned into text without an object; a type that has no text gives
    // an empty string.
    static QString convertSelkoObjectTypeToString(SelkoObjectType n_type);

private:
    QString m_id;
    QString m_shortName;
    QString m_description;
    QString m_author;
    QString m_GUID;
};

#endif // BASESELKOOBJ_H
