/*
 * Composes the product title from the interface text table, with a shortened version number after
 * it on request.
 */
#include "MainTitle.h"

#include "Entities/Language/InterfaceLanguage.h"

const char LUNOR_VERSION_TEXT[] = "2.1.2.1";

QString getMainTitle(bool n_withVersion)
{
    QString title = InterfaceLanguage::Instance()->getTextById(
        InterfaceLanguage::Instance()->getMainInterfaceBeginKey()
        + InterfaceLanguage::PRODUCT_TITLE_OFFSET);
    if (n_withVersion) {
        const QString version = QString::fromLatin1(LUNOR_VERSION_TEXT);
        title += QLatin1Char(' ') + version.left(version.indexOf(QLatin1Char('.'), 3));
    }
    return title;
}
