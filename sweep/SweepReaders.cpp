// The ways a body reads what it put on its object: every built-in given the object, and the
// language's own reads.
#include "SweepReaders.h"

#include <QSet>
#include <QStringList>

const QString SweepReaders::KEY_PLACE = QStringLiteral("@KEY@");
const QString SweepReaders::CAUGHT = QStringLiteral("caught");
const QStringList SweepReaders::BODYS_OWN = { CAUGHT, QStringLiteral("k") };
const QString SweepReaders::LINE_THROWN = QStringLiteral("throw { lineNumber: o }");
const QString SweepReaders::OUTPUT = QStringLiteral("b");
const double SweepReaders::INPUT_VALUE = 1;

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
        // An engine carrying an agent makes the line of every object thrown a number at the
        // throw, where a bare engine reads nothing.
        LINE_THROWN,
        QStringLiteral("({})[o]"),
    };
    for (const QString &text : language) {
        readers.append({ text, QString(), QString() });
    }
    readers.append({ OUTPUT + QStringLiteral(" = o"), QString(), QString(), Touch::Result });
    readers.append({ QStringLiteral("throw o"), QString(), QString(), Touch::Thrown });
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
        const QString key = reader.text + QLatin1Char('|') + QString::number(int(reader.touch));
        if (!seen.contains(key)) {
            seen.insert(key);
            distinct.append(reader);
        }
    }
    return distinct;
}

QVector<SweepReaders::NamedReader> SweepReaders::naming(const QString &n_key, bool n_global)
{
    // A delete and `in` are left out: neither runs a getter, a setter or a function the name holds.
    QVector<NamedReader> readers = {
        { QStringLiteral("o[%1]").arg(n_key), Read },
        { QStringLiteral("o[%1] = 1").arg(n_key), Write },
        { QStringLiteral("o[%1]()").arg(n_key), Read | Call },
        { QStringLiteral("o[%1]++").arg(n_key), Read | Write },
    };
    if (n_global) {
        // The program writes an input on the global object, through whatever setter it meets.
        readers.append({ QString(), Write, Touch::Input });
    }
    return readers;
}

QString SweepReaders::statement(const QString &n_reader, Touch n_touch, const QString &n_name)
{
    switch (n_touch) {
    case Touch::None:
        break;
    case Touch::Result:
        return QStringLiteral("try { %1; } catch (e) { %2 = e; } /* %3 taken out as the run's "
                              "result */\n")
            .arg(n_reader, CAUGHT, OUTPUT);
    case Touch::Thrown:
        return QStringLiteral("%1; /* the run's error reported */\n").arg(n_reader);
    case Touch::Input:
        return QStringLiteral("/* the input %1 written as a run writes it */\n").arg(n_name);
    }
    return QStringLiteral("try { %1; } catch (e) { %2 = e; }\n").arg(n_reader, CAUGHT);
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
