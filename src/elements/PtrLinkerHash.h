/*
 * Maps names to elements through weak pointers, so the table never keeps an element alive. Adding,
 * replacing, emptying and deleting work on one name at a time and throw when the name is unknown,
 * or already taken by a live element in the case of adding. Searches by element walk the whole
 * table and compare strong references, which is why a null argument is refused before they start.
 * Dead links stay in the table until their name is filled again or deleted, or
 * deleteAllNullPointers sweeps them out.
 */
#ifndef PTRLINKERHASH_H
#define PTRLINKERHASH_H

#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QWeakPointer>

// Links by linked name to elements owned elsewhere. A link is live, empty (name kept, no
// element) or expired (its element was destroyed); every read takes a strong reference
// first, so a destroyed element is never reached through a dangling pointer.
template <class T> class PtrLinkerHash
{
public:
    using ObjectTemplateSharedPtr = QSharedPointer<T>;

    PtrLinkerHash() = default;
    explicit PtrLinkerHash(const QHash<QString, ObjectTemplateSharedPtr> &n_linkedObjects)
    {
        // A null value in the source hash becomes an empty link; its name is kept.
        for (auto it = n_linkedObjects.cbegin(); it != n_linkedObjects.cend(); ++it) {
            m_linkedObjects.insert(it.key(), it.value().toWeakRef());
        }
    }
    virtual ~PtrLinkerHash() = default;

    void addLinkedObject(const QString &n_linkedName, ObjectTemplateSharedPtr n_linkedObject)
    {
        const auto it = m_linkedObjects.constFind(n_linkedName);
        // Only a live link blocks the name; an empty or expired one is overwritten. The element
        // itself is not looked up, so it may end up under two names, which replaceLinkedObject
        // does not allow.
        if (it != m_linkedObjects.constEnd() && !it.value().toStrongRef().isNull()) {
            throw ElementAlreadyExistExceptionSelko(n_linkedName, className(),
                QStringLiteral("addLinkedObject(const QString& n_linkedName, "
                               "ObjectTemplateSharedPtr n_linkedObject)"),
                QSharedPointer<ExceptionSelko>());
        }
        // A null object is accepted here and registers the name with no element behind it.
        m_linkedObjects.insert(n_linkedName, n_linkedObject.toWeakRef());
    }

    ObjectTemplateSharedPtr getObject(const QString &n_linkedName) const
    {
        const auto it = m_linkedObjects.constFind(n_linkedName);
        if (it == m_linkedObjects.constEnd()) {
            throw NoElementExceptionSelko(n_linkedName, className(),
                QStringLiteral("getObject(const QString& n_linkedName)"),
                QSharedPointer<ExceptionSelko>());
        }
        // An unknown name throws, but a known name whose link is not live gives null, so callers
        // must test the result.
        return it.value().toStrongRef();
    }

    void replaceLinkedObject(const QString &n_linkedName, ObjectTemplateSharedPtr n_linkedObject)
    {
        const QString absentMethod
            = QStringLiteral("replaceAdjacentInVertex(const QString& n_linkedName, "
                             "ObjectTemplateSharedPtr n_linkedObject)");
        // Has to come first: isLinked would match a null against any dead link, and getId would
        // then be called on it.
        if (n_linkedObject.isNull()) {
            throw PointerIsNull(className(), absentMethod, QSharedPointer<ExceptionSelko>());
        }
        if (!m_linkedObjects.contains(n_linkedName)) {
            throw NoElementExceptionSelko(
                n_linkedName, className(), absentMethod, QSharedPointer<ExceptionSelko>());
        }
        // The search covers n_linkedName too, so replacing an element with itself also throws. All
        // checks run before the insert, so a refused call leaves the old link in place.
        if (isLinked(n_linkedObject)) {
            throw ElementAlreadyExistExceptionSelko(n_linkedObject->getId(), className(),
                QStringLiteral("replaceLinkedObject(const QString& n_linkedName, "
                               "ObjectTemplateSharedPtr n_linkedObject)"),
                QSharedPointer<ExceptionSelko>());
        }
        m_linkedObjects.insert(n_linkedName, n_linkedObject.toWeakRef());
    }

    void removeLinkedObject(const QString &n_linkedName)
    {
        const auto it = m_linkedObjects.find(n_linkedName);
        if (it == m_linkedObjects.end()) {
            throw NoElementExceptionSelko(n_linkedName, className(),
                QStringLiteral("removeLinkedObject(const QString& n_linkedName)"),
                QSharedPointer<ExceptionSelko>());
        }
        // Only the link is emptied. The name still counts as known, so replaceLinkedObject can
        // fill it later, which it could not do after deleteLinkedObject.
        it.value() = QWeakPointer<T>();
    }

    void deleteLinkedObject(const QString &n_linkedName)
    {
        // QHash::remove returns how many entries it dropped, so 0 means the name was unknown.
        if (m_linkedObjects.remove(n_linkedName) == 0) {
            throw NoElementExceptionSelko(n_linkedName, className(),
                QStringLiteral("deleteLinkedObject(const QString& n_linkedName)"),
                QSharedPointer<ExceptionSelko>());
        }
    }

    QString getLinkedNameOfLinkedObject(ObjectTemplateSharedPtr n_linkedObject) const
    {
        const QString method
            = QStringLiteral("getLinkedNameOfLinkedObject(ObjectTemplateSharedPtr n_linkedObject)");
        if (n_linkedObject.isNull()) {
            throw PointerIsNull(className(), method, QSharedPointer<ExceptionSelko>());
        }
        for (auto it = m_linkedObjects.cbegin(); it != m_linkedObjects.cend(); ++it) {
            // If the element is linked under several names, the one returned depends on the hash
            // order, which is unspecified.
            if (it.value().toStrongRef() == n_linkedObject) {
                return it.key();
            }
        }
        throw NoElementExceptionSelko(
            n_linkedObject->getId(), className(), method, QSharedPointer<ExceptionSelko>());
    }

    bool containsLinkedObject(ObjectTemplateSharedPtr n_linkedObject) const
    {
        if (n_linkedObject.isNull()) {
            throw PointerIsNull(className(),
                QStringLiteral("containsLinkedObject(ObjectTemplateSharedPtr n_linkedObject)"),
                QSharedPointer<ExceptionSelko>());
        }
        return isLinked(n_linkedObject);
    }

    int countOfLinkedObjects() const
    {
        int count = 0;
        // A live link is seen without taking a reference: counting runs for every rule on
        // every test run.
        for (const QWeakPointer<T> &weak : m_linkedObjects) {
            // With three names, one live, one emptied and one expired, the result is 1, so it can
            // be lower than the number of names.
            if (!weak.isNull()) {
                ++count;
            }
        }
        return count;
    }

    QHash<QString, QString> getLinkedObjectsIds() const
    {
        QHash<QString, QString> result;
        for (auto it = m_linkedObjects.cbegin(); it != m_linkedObjects.cend(); ++it) {
            const ObjectTemplateSharedPtr object = it.value().toStrongRef();
            // Names without a live element are left out, unlike in getLinkedObjectsHash.
            if (!object.isNull()) {
                result.insert(it.key(), object->getId());
            }
        }
        return result;
    }

    // Every linked name; null for links that are not live.
    QHash<QString, ObjectTemplateSharedPtr> getLinkedObjectsHash() const
    {
        QHash<QString, ObjectTemplateSharedPtr> result;
        for (auto it = m_linkedObjects.cbegin(); it != m_linkedObjects.cend(); ++it) {
            result.insert(it.key(), it.value().toStrongRef());
        }
        return result;
    }

    // As getLinkedObjectsHash, cast to a derived element type; null for links not live.
    template <class T2> const QHash<QString, QSharedPointer<T2>> getLinkedObjectsHashConvert() const
    {
        QHash<QString, QSharedPointer<T2>> result;
        for (auto it = m_linkedObjects.cbegin(); it != m_linkedObjects.cend(); ++it) {
            // This is a static cast with no check at run time, so the caller must know that each
            // live element really is a T2.
            result.insert(it.key(), qSharedPointerCast<T2>(it.value().toStrongRef()));
        }
        return result;
    }

    void deleteAllNullPointers()
    {
        for (auto it = m_linkedObjects.begin(); it != m_linkedObjects.end();) {
            if (it.value().toStrongRef().isNull()) {
                // erase returns the next position, so the iterator is advanced by hand only when
                // nothing was removed.
                it = m_linkedObjects.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Public because PtrLinkerInputParameters walks the links directly; code that does so must
    // expect dead ones.
    QHash<QString, QWeakPointer<T>> m_linkedObjects;

private:
    static QString className() { return QStringLiteral("PtrLinkerHash"); }

    bool isLinked(const ObjectTemplateSharedPtr &n_linkedObject) const
    {
        for (const QWeakPointer<T> &weak : m_linkedObjects) {
            if (weak.toStrongRef() == n_linkedObject) {
                return true;
            }
        }
        return false;
    }
};

#endif // PTRLINKERHASH_H
