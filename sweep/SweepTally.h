// The counts of a sweep: how each body ended on each engine, by kind, and what falls in no kind.
#ifndef SWEEPTALLY_H
#define SWEEPTALLY_H

#include "SweepOutcome.h"
#include "SweepSpace.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class SweepKinds;

// Counts the outcomes of the bodies as they come and prints them: the bare engine's outcomes; the
// bodies that ended it, by kind, with what the program's engine did with them (ended too, or
// bounded them: its process lived on and the healthy body answered); those in no kind, grouped by
// way, name and function with the shortest body of each group; the bodies that ended the program's
// engine where the bare engine lived, by the kind that names them (where an engine carrying an
// empty agent ended too) or else as the program's own fault; and those where the program lived
// but the healthy body answered otherwise.
class SweepTally
{
public:
    SweepTally(const SweepKinds &n_kinds, const SweepSpace &n_space);

    // n_emptyAgent: the outcome on an engine carrying an empty agent, run only where the bare
    // engine lived and the program's engine ended.
    void add(qint64 n_index, const SweepOutcome &n_bare, const SweepOutcome &n_programs,
        const QString &n_programsText, const SweepOutcome &n_emptyAgent);
    // Prints the counts; true when every body that ended the bare engine fell in a kind and none
    // ended the program's engine alone.
    bool report() const;

private:
    struct PerKind
    {
        qint64 count = 0;
        QMap<QString, qint64> programs;
        // What the program did, by way.
        QMap<QString, QMap<QString, qint64>> programsByWay;
        QString shortest;
        QString text;
        QSet<QString> functions;
        QSet<QString> names;
        QSet<QString> ways;
        QSet<QString> objects;
        QSet<QString> readers;
    };
    struct Group
    {
        qint64 count = 0;
        QString shortest;
    };
    // What became of the bodies whose reader is one of the program's touches.
    struct PerTouch
    {
        qint64 count = 0;
        qint64 bareEnded = 0;
        qint64 boundedWhereBareEnded = 0;
        qint64 failed = 0;
        qint64 programsEnded = 0;
    };

    static void keepShortest(QString *n_kept, const QString &n_body);
    void addToKind(int n_kind, const SweepSpace::Body &n_body, const QString &n_programs,
        const SweepOutcome &n_programsOutcome, const QString &n_programsText);
    static void addTo(QMap<QString, Group> *n_groups, const QString &n_key, const QString &n_body);

    const SweepKinds &m_kinds;
    const SweepSpace &m_space;
    qint64 m_swept = 0;
    QMap<QString, qint64> m_bare;
    QMap<QString, qint64> m_programs;
    QVector<PerKind> m_perKind;
    QMap<int, PerTouch> m_perTouch;
    QMap<QString, Group> m_inNoKind;
    QMap<QString, Group> m_programAlone;
    QMap<QString, Group> m_programAfterLong;
    QMap<QString, Group> m_unhealthy;
    QMap<QString, Group> m_bareLong;
};

#endif // SWEEPTALLY_H
