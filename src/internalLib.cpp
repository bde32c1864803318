/*
 * Makes identifiers, joins lists, and scrambles texts into hexadecimal digits and back. Scrambling
 * turns the text into UTF-8 bytes, combines them with the key and writes them as digits; the way
 * back undoes these steps in reverse through the same scrambleBytes, so it needs the same key.
 */
#include "internalLib.h"

#include "LunorLogging.h"

#include <QByteArray>
#include <QDebug>
#include <QStringList>
#include <QUuid>

#include <exception>

namespace {

// Byte i is combined with (key[j] + j * i) mod 256 for every j; applying it twice restores it.
QByteArray scrambleBytes(QByteArray n_bytes, const QByteArray &n_key)
{
    // For i = 3 and key bytes 1 and 2, a byte 65 becomes 65 ^ (1 + 0) = 64, then 64 ^ (2 + 3) =
    // 69.
    for (int i = 0; i < n_bytes.size(); ++i) {
        quint8 accumulator = 0;
        for (const char keyByte : n_key) {
            n_bytes[i] = static_cast<char>(static_cast<quint8>(n_bytes.at(i))
                ^ static_cast<quint8>(static_cast<quint8>(keyByte) + accumulator));
            accumulator = static_cast<quint8>(accumulator + static_cast<quint8>(i));
        }
    }
    return n_bytes;
}

} // namespace

QString internalLib::generateUID()
{
    try {
        QString text = QUuid::createUuid().toString();
        // The 38 characters hold two braces and four hyphens; removing them leaves 32 digits.
        text.remove(QLatin1Char('{'));
        text.remove(QLatin1Char('}'));
        text.remove(QLatin1Char('-'));
        return text;
    } catch (const std::exception &e) {
        qCDebug(lcProject) << "internalLib::generateUID():" << e.what();
        return QString();
    }
}

QString internalLib::listOfStringsToString(QList<QString> n_list)
{
    return QStringList(n_list).join(QLatin1Char(','));
}

QString internalLib::stringEncrypt(QString n_text, QString n_key)
{
    const QByteArray scrambled = scrambleBytes(n_text.toUtf8(), n_key.toUtf8());
    // Hexadecimal digits are plain ASCII, so Latin-1 loses nothing, whatever the scrambled bytes
    // are.
    return QString::fromLatin1(scrambled.toHex());
}

QString internalLib::stringDecrypt(QString n_hexText, QString n_key)
{
    const QByteArray bytes
        = scrambleBytes(QByteArray::fromHex(n_hexText.toLatin1()), n_key.toUtf8());
    // The text ends at the first zero byte, as a C string would.
    return QString::fromUtf8(bytes.constData());
}
