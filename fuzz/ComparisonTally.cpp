/*
 * Counts how each input's comparison ended and sums what the compared runs cost, then puts both
 * into one line of text. The number of inputs is not kept but summed from the counts, so
 * noteCost() alone adds no input to the averages.
 */
#include "ComparisonTally.h"

#include <QStringList>

namespace {

// Indexed by Fate, so the order has to be the enum's.
const char *const FATE_NAMES[ComparisonTally::FATE_COUNT]
    = { "compared", "a difference by design (the grammar's mark)", "stopped by the program",
          "the compared engine's process ended", "the compared engine past its memory limit",
          "the compared engine past its time limit" };

} // namespace

void ComparisonTally::note(Fate n_fate)
{
    ++m_counts[n_fate];
}

void ComparisonTally::noteCost(qint64 n_waitedMs, qint64 n_workMs)
{
    m_waitedMs += n_waitedMs;
    m_workMs += n_workMs;
}

qint64 ComparisonTally::inputs() const
{
    qint64 all = 0;
    for (const qint64 count : m_counts) {
        all += count;
    }
    return all;
}

QString ComparisonTally::summary() const
{
    const qint64 all = inputs();
    QStringList notCompared;
    // Compared has its own place in the line, so the list starts one after it.
    for (int fate = ByDesign; fate < FATE_COUNT; ++fate) {
        notCompared.append(
            QStringLiteral("%1 %2").arg(m_counts[fate]).arg(QString::fromLatin1(FATE_NAMES[fate])));
    }
    // Zero without inputs, which avoids a division by zero. With 8 of 10 compared it is 0.1, and
    // the share 80.0%.
    const double perInput = all == 0 ? 0.0 : 1.0 / double(all);
    return QStringLiteral("Body 0 compared with a bare engine in %1 of %2 inputs (%3%); not "
                          "compared: %4. The compared engines' runs cost an input %5 ms of "
                          "waiting and %6 ms of their process's work on average.")
        .arg(m_counts[Compared])
        .arg(all)
        .arg(100.0 * double(m_counts[Compared]) * perInput, 0, 'f', 1)
        .arg(notCompared.join(QStringLiteral(", ")))
        .arg(double(m_waitedMs) * perInput, 0, 'f', 1)
        .arg(double(m_workMs) * perInput, 0, 'f', 1);
}
