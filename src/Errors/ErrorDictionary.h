#ifndef ERRORDICTIONARY_H
#define ERRORDICTIONARY_H

#include <QHash>
#include <QString>

// Every error text by an integer key, in the language of the catalogue installed at the
// moment of the call: exception codes from 0 (key = code), integrity message codes from
// 1000, and the errors the user interface reports itself from 10000. Like the interface
// text table, Instance() translates the rows anew whenever the installed catalogues changed
// since they were last translated.
class ErrorDictionary
{
public:
    static ErrorDictionary *Instance();

    QString getErrorById(int n_key) const;
    // The same look-up under the name the interface text table uses.
    QString getTextById(int n_key) const { return getErrorById(n_key); }
    void gatherHash();

    int getSelkoCoreBeginKey() const;
    int getSelkoIntegrityBeginKey() const;
    int getSelkoIDEBeginKey() const;

    // How often the rows were translated.
    int getBuildCount() const;

    // Offsets in the user-interface group used by the formula checker.
    static const int ERROR_IDE_NO_INPUTS = 270;
    static const int ERROR_IDE_NO_OUTPUTS = 280;

private:
    ErrorDictionary();
    ErrorDictionary(ErrorDictionary const &) = delete;
    ErrorDictionary &operator=(ErrorDictionary const &) = delete;

    QHash<int, QString> m_errors;
    // The catalogue set the rows were last translated under (0: none that can be trusted).
    quint64 m_generation = 0;
    int m_buildCount = 0;
    qint32 m_selkoCoreBeginKey = 0;
    qint32 m_selkoIntegrityBeginKey = 0;
    qint32 m_selkoIDEBeginKey = 0;
};

#endif // ERRORDICTIONARY_H
