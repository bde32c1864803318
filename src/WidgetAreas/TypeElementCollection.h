#ifndef TYPEELEMENTCOLLECTION_H
#define TYPEELEMENTCOLLECTION_H

#include <QList>

class TypeElement;

// The value types a parameter may have, titled in the interface language in force when the
// collection is made: number first, then text.
class TypeElementCollection
{
public:
    TypeElementCollection();
    ~TypeElementCollection();
    TypeElementCollection(const TypeElementCollection &) = delete;
    TypeElementCollection &operator=(const TypeElementCollection &) = delete;

    // The entries stay owned by the collection.
    QList<TypeElement *> getCollection() const;

private:
    QList<TypeElement *> m_collection;
    const int m_numberTextOffset = 6;
    const int m_textTextOffset = 7;
};

#endif // TYPEELEMENTCOLLECTION_H
