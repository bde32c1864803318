#ifndef MATHTEZAURUS_H
#define MATHTEZAURUS_H

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

// The ready-made expressions offered beside the relation editors, read from the compiled-in
// file ":/tezaurus/tezaurus" into one table per interface language. Each table holds the keys
// "math" (short form, "~", title) and "prog" (long form, "~", title), in file order.
class mathTezaurus
{
public:
    enum lang { LANG_RU = 0, LANG_EN = 1 };

    static const QString TEZAURUS_RESOURCE_PATH;
    static const QString KEY_MATH;
    static const QString KEY_PROG;

    mathTezaurus();

    // Fills both tables from the file (named, not yet opened); a second reading replaces
    // what the first one stored.
    void readTezaurus(QFile &n_file);
    QHash<QString, QList<QString>> getTezaurusByLang(mathTezaurus::lang n_lang) const;

private:
    QHash<QString, QList<QString>> m_tezaurusRu;
    QHash<QString, QList<QString>> m_tezaurusEn;
};

#endif // MATHTEZAURUS_H
