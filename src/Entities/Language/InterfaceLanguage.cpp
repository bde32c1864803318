/*
 * Builds a hash of translated texts from a compiled-in row array and answers look-ups from it.
 * Instance() checks the generation stored by the last build and reruns initialize() when it is out
 * of date; the getters only read what that run left. The group bases are set in the same run, so a
 * caller goes through Instance() before adding an offset to a base.
 */
#include "InterfaceLanguage.h"

#include "CatalogueGeneration.h"

#include <QCoreApplication>

namespace {

struct TextRow
{
    int key;
    const char *russian;
};

// Generated at build time from InterfaceLanguage.table, together with the catalogue
// entries of the same rows.
const TextRow TEXT_ROWS[] = {
#include "InterfaceLanguageRows.inc"
};

} // namespace

InterfaceLanguage *InterfaceLanguage::Instance()
{
    static InterfaceLanguage instance;
    // The starting generation 0 never counts as current, so the first call fills the table; with
    // no application object every call does. A pointer kept by a caller sees new texts only after
    // another call of Instance().
    if (!CatalogueGeneration::isCurrent(instance.m_generation))
        instance.initialize();
    return &instance;
}

QString InterfaceLanguage::getTextById(int n_key) const
{
    // An unknown key gives a null string, not an error.
    return m_texts.value(n_key);
}

void InterfaceLanguage::initialize()
{
    // Taken before translating: if the catalogues change during the loop, the older number stays
    // here and the next Instance() call rebuilds.
    m_generation = CatalogueGeneration::current();
    ++m_buildCount;
    m_mainInterfaceBeginKey = 1000;
    m_baseInterfaceBeginKey = 0;
    m_parameterBeginKey = 2000;
    m_relationBeginKey = 3000;
    m_ruleBeginKey = 4000;
    m_errorBeginKey = 5000;
    m_containerProjectBeginKey = 7000;
    m_containerRelationBeginKey = 6000;
    m_conditionalRelationBeginKey = 11000;
    m_errorAreaBeginKey = 12000;
    m_aboutDialogBeginKey = 13000;
    m_editModelDialogBeginKey = 14000;
    m_fileDialogBeginKey = 8000;
    m_informationMessageBoxBeginKey = 9000;
    m_selkoTestBeginKey = 10000;

    // A row without a translation comes out as its Russian source text. insert() replaces the
    // value under an existing key, so a rebuild overwrites the earlier language.
    for (const TextRow &row : TEXT_ROWS)
        m_texts.insert(row.key, QCoreApplication::translate("QObject", row.russian));
}

int InterfaceLanguage::getBaseInterfaceBeginKey() const
{
    return m_baseInterfaceBeginKey;
}

int InterfaceLanguage::getMainInterfaceBeginKey() const
{
    return m_mainInterfaceBeginKey;
}

int InterfaceLanguage::getParameterBeginKey() const
{
    return m_parameterBeginKey;
}

int InterfaceLanguage::getRelationBeginKey() const
{
    return m_relationBeginKey;
}

int InterfaceLanguage::getRuleBeginKey() const
{
    return m_ruleBeginKey;
}

int InterfaceLanguage::getErrorBeginKey() const
{
    return m_errorBeginKey;
}

int InterfaceLanguage::getContainerProjectBeginKey() const
{
    return m_containerProjectBeginKey;
}

int InterfaceLanguage::getContainerRelationBeginKey() const
{
    return m_containerRelationBeginKey;
}

int InterfaceLanguage::getConditionalRelationBeginKey() const
{
    return m_conditionalRelationBeginKey;
}

int InterfaceLanguage::getErrorAreaBeginKey() const
{
    return m_errorAreaBeginKey;
}

int InterfaceLanguage::getAboutDialogBeginKey() const
{
    return m_aboutDialogBeginKey;
}

int InterfaceLanguage::getEditModelDialog() const
{
    return m_editModelDialogBeginKey;
}

int InterfaceLanguage::getFileDialogBeginKey() const
{
    return m_fileDialogBeginKey;
}

int InterfaceLanguage::getInformationMessageBoxBeginKey() const
{
    return m_informationMessageBoxBeginKey;
}

int InterfaceLanguage::getSelkoTestBeginKey() const
{
    return m_selkoTestBeginKey;
}

int InterfaceLanguage::getBuildCount() const
{
    return m_buildCount;
}
