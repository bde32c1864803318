/*
 * Translates a fixed array of error rows into a hash and answers look-ups by key. The constructor
 * fills it once, and Instance() runs gatherHash() again when the generation stored by the last
 * fill is no longer current.
 */
#include "ErrorDictionary.h"

#include "Entities/Language/CatalogueGeneration.h"

#include <QCoreApplication>

namespace {

struct ErrorRow
{
    int key;
    const char *russian;
};

// Generated at build time from ErrorDictionary.table, together with the catalogue entries
// of the same rows.
const ErrorRow ERROR_ROWS[] = {
#include "ErrorDictionaryRows.inc"
};

} // namespace

ErrorDictionary::ErrorDictionary()
{
    gatherHash();
}

ErrorDictionary *ErrorDictionary::Instance()
{
    static ErrorDictionary instance;
    // Without an application object the generation stays 0, so the first call translates twice, in
    // the constructor and here, and each later call once.
    if (!CatalogueGeneration::isCurrent(instance.m_generation))
        instance.gatherHash();
    return &instance;
}

QString ErrorDictionary::getErrorById(int n_key) const
{
    // An unknown key gives a null string.
    return m_errors.value(n_key);
}

void ErrorDictionary::gatherHash()
{
    m_generation = CatalogueGeneration::current();
    ++m_buildCount;
    m_selkoCoreBeginKey = 0;
    m_selkoIntegrityBeginKey = 1000;
    m_selkoIDEBeginKey = 10000;

    m_errors.clear();
    for (const ErrorRow &row : ERROR_ROWS)
        m_errors.insert(row.key, QCoreApplication::translate("QObject", row.russian));
}

int ErrorDictionary::getSelkoCoreBeginKey() const
{
    return m_selkoCoreBeginKey;
}

int ErrorDictionary::getSelkoIntegrityBeginKey() const
{
    return m_selkoIntegrityBeginKey;
}

int ErrorDictionary::getSelkoIDEBeginKey() const
{
    return m_selkoIDEBeginKey;
}

int ErrorDictionary::getBuildCount() const
{
    return m_buildCount;
}
