#ifndef INTERNALLIB_H
#define INTERNALLIB_H

#include <QList>
#include <QString>

// Small general routines without a home of their own.
class internalLib
{
public:
    internalLib() = delete;

    // 32 lower-case hexadecimal digits; empty text when no identifier could be made.
    static QString generateUID();
    static QString listOfStringsToString(QList<QString> n_list);
    // A reversible scrambling of short texts, for keeping them out of plain sight in the
    // binary. It is obfuscation only: anyone with the key text reads them back.
    static QString stringEncrypt(QString n_text, QString n_key);
    static QString stringDecrypt(QString n_hexText, QString n_key);
};

#endif // INTERNALLIB_H
