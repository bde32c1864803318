/*
 * Looks both hints up at construction, by fixed offsets from one base key, and later only chooses
 * between the copies.
 */
#include "ValueInputHints.h"

#include "Entities/Language/InterfaceLanguage.h"

ValueInputHints::ValueInputHints()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    m_numberHint = texts->getTextById(texts->getParameterBeginKey() + NUMBER_HINT_OFFSET);
    m_textHint = texts->getTextById(texts->getParameterBeginKey() + TEXT_HINT_OFFSET);
}

QString ValueInputHints::forType(QVariant::Type n_type) const
{
    return n_type == QVariant::Double ? m_numberHint : m_textHint;
}
