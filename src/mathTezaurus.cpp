#include "mathTezaurus.h"

#include "LunorLogging.h"

#include <QDebug>

// The resource collection lives in the static window library: it is registered by hand,
// and outside any namespace, as Q_INIT_RESOURCE requires.
static void initTezaurusResource()
{
    Q_INIT_RESOURCE(Tezaurus);
}

const QString mathTezaurus::TEZAURUS_RESOURCE_PATH = QStringLiteral(":/tezaurus/tezaurus");
const QString mathTezaurus::KEY_MATH = QStringLiteral("math");
const QString mathTezaurus::KEY_PROG = QStringLiteral("prog");

namespace {
const QChar FIELD_SEPARATOR = QLatin1Char('~');
// Short form, long form, Russian title, English title, each closed by the separator.
const int FIELDS_PER_LINE = 4;
}

mathTezaurus::mathTezaurus()
{
    initTezaurusResource();
}

void mathTezaurus::readTezaurus(QFile &n_file)
{
    if (!n_file.exists()) {
        qCDebug(lcFiles) << "Не могу загрузить тезаурус.";
        return;
    }
    n_file.open(QIODevice::ReadOnly | QIODevice::Text);

    QList<QString> mathRu;
    QList<QString> progRu;
    QList<QString> mathEn;
    QList<QString> progEn;
    while (!n_file.atEnd()) {
        const QByteArray line = n_file.readLine();
        const QStringList fields
            = QString::fromUtf8(line.constData()).split(FIELD_SEPARATOR, Qt::KeepEmptyParts);
        // A line that does not hold all four fields carries no entry.
        if (fields.size() < FIELDS_PER_LINE + 1)
            continue;
        const QString sep(FIELD_SEPARATOR);
        mathRu.append(fields.at(0) + sep + fields.at(2));
        progRu.append(fields.at(1) + sep + fields.at(2));
        mathEn.append(fields.at(0) + sep + fields.at(3));
        progEn.append(fields.at(1) + sep + fields.at(3));
    }

    m_tezaurusRu.insert(KEY_MATH, mathRu);
    m_tezaurusRu.insert(KEY_PROG, progRu);
    m_tezaurusEn.insert(KEY_MATH, mathEn);
    m_tezaurusEn.insert(KEY_PROG, progEn);
    qCDebug(lcFiles).noquote() << "read" << n_file.fileName() << "with" << mathRu.size()
                               << "entries";
}

QHash<QString, QList<QString>> mathTezaurus::getTezaurusByLang(mathTezaurus::lang n_lang) const
{
    return n_lang == LANG_EN ? m_tezaurusEn : m_tezaurusRu;
}
