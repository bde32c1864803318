/*
 * Makes two titled entries from interface texts at construction and frees them in the destructor.
 * getCollection() copies the list of pointers, not the entries, so those pointers are valid only
 * while the collection lives.
 */
#include "TypeElementCollection.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "TypeElement.h"

TypeElementCollection::TypeElementCollection()
{
    const InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getParameterBeginKey();
    m_collection.append(new TypeElement(texts->getTextById(base + m_numberTextOffset)));
    m_collection.append(new TypeElement(texts->getTextById(base + m_textTextOffset)));
}

TypeElementCollection::~TypeElementCollection()
{
    qDeleteAll(m_collection);
}

QList<TypeElement *> TypeElementCollection::getCollection() const
{
    return m_collection;
}
