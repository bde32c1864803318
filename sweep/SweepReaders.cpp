// The ways a body reads what it put on its object: every built-in given the object, and the
// language's own reads.
#include "SweepReaders.h"

#include <QSet>
#include <QStringList>

const QString SweepReaders::KEY_PLACE = QStringLiteral("@KEY@");

namespace {

// The most places of a built-in a reader fills beside its this.
const int MOST_ARGUMENTS = 3;

const QStringList FILLERS = { QStringLiteral("undefined"), QStringLiteral("function () {}") };
const QStringList HOLDINGS = { QStringLiteral("o"), QStringLiteral("[o]") };

QString call(const SweepFunctions::Function &n_function, const QString &n_this,
    const QStringList &n_arguments)
{
    if (n_this.isEmpty()) {
        return QStringLiteral("%1(%2)").arg(n_function.path, n_arguments.join(QLatin1String(", ")));
    }
    return QStringLiteral("%1.call(%2)")
        .arg(n_function.path, (QStringList(n_this) + n_arguments).join(QLatin1String(", ")));
}

} // namespace

QVector<SweepReaders::Reader> SweepReaders::measured(
    const QVector<SweepFunctions::Function> &n_functions)
{
    QVector<Reader> readers;
    const QStringList language = {
        QStringLiteral("String(o)"),
        QStringLiteral("o + ''"),
        QStringLiteral("+o"),
        QStringLiteral("o < 1"),
        QStringLiteral("o == 1"),
        QStringLiteral("[o] + ''"),
        QStringLiteral("JSON.stringify(o)"),
        QStringLiteral("JSON.stringify([o])"),
        QStringLiteral("for (var k in o) {}"),
        QStringLiteral("throw o"),
        QStringLiteral("({})[o]"),
    };
    for (const QString &text : language) {
        readers.append({ text, QString(), QString() });
    }
    for (const SweepFunctions::Function &function : n_functions) {
        const int places = qBound(1, function.length, MOST_ARGUMENTS);
        for (const QString &filler : FILLERS) {
            for (const QString &holding : HOLDINGS) {
                // The object as this: with no arguments, or with a callback in every place.
                QStringList arguments;
                if (filler != FILLERS.first()) {
                    for (int i = 0; i < places; ++i) {
                        arguments.append(filler);
                    }
                }
                readers.append({ call(function, holding, arguments), function.path,
                    call(function, holding, QStringList(KEY_PLACE)) });
                for (int place = 0; place < places; ++place) {
                    QStringList before;
                    for (int i = 0; i < place; ++i) {
                        before.append(filler);
                    }
                    const QStringList given = before + QStringList(holding);
                    const QStringList keyed = given + QStringList(KEY_PLACE);
                    readers.append({ call(function, function.ownThis, given), function.path,
                        call(function, function.ownThis, keyed) });
                    if (function.constructs) {
                        readers.append({ QStringLiteral("new %1(%2)")
                                             .arg(function.path, given.join(QLatin1String(", "))),
                            function.path,
                            QStringLiteral("new %1(%2)")
                                .arg(function.path, keyed.join(QLatin1String(", "))) });
                    }
                }
            }
        }
    }
    // A reader written twice (a filler in no place) is tried once.
    QVector<Reader> distinct;
    QSet<QString> seen;
    for (const Reader &reader : readers) {
        if (!seen.contains(reader.text)) {
            seen.insert(reader.text);
            distinct.append(reader);
        }
    }
    return distinct;
}

QVector<SweepReaders::NamedReader> SweepReaders::naming(const QString &n_key)
{
    // A delete and `in` are left out: neither runs a getter, a setter or a function the name holds.
    return {
        { QStringLiteral("o[%1]").arg(n_key), Read },
        { QStringLiteral("o[%1] = 1").arg(n_key), Write },
        { QStringLiteral("o[%1]()").arg(n_key), Read | Call },
        { QStringLiteral("o[%1]++").arg(n_key), Read | Write },
    };
}

QString SweepReaders::key(const QString &n_name)
{
    bool index = false;
    const uint number = n_name.toUInt(&index);
    if (index && QString::number(number) == n_name) {
        return n_name;
    }
    QString quoted = n_name;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
