/*
 * Keeps the title given at construction and hands it back.
 */
#include "TypeElement.h"

TypeElement::TypeElement(const QString &n_title)
    : m_title(n_title)
{
}

QString TypeElement::getTitle() const
{
    return m_title;
}
