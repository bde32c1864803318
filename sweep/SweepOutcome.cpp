// How a body's run on one engine ended, read from what its process wrote and how it ended.
#include "SweepOutcome.h"

#include "SweepEngines.h"

#include <QList>

// Turns a child's output and wait status into one packed byte, and that byte back into words. Each
// marker line moves the stage on to the step that follows it; the wait status is looked at last
// and replaces the result but not the stage, which so tells what was running when the process
// ended. n_text may be null, and without a "T " line it is left as it was.
SweepOutcome SweepOutcome::read(const SweepPool::Outcome &n_outcome, QString *n_text)
{
    Result result = Result::Unknown;
    Stage stage = Stage::Body;
    bool healthy = false;
    QByteArray fault;
    for (const QByteArray &line : n_outcome.output.split('\n')) {
        if (line.startsWith("E ")) {
            const QByteArray state = line.mid(2);
            // A state that is none of these three words counts as Ran.
            result = state == "stopped" ? Result::Stopped
                : state == "threw"      ? Result::Threw
                : state == "failed"     ? Result::Failed
                                        : Result::Ran;
            stage = Stage::Healthy;
        } else if (line.startsWith("H ")) {
            healthy = QString::fromUtf8(line.mid(2)) == SweepEngines::HEALTHY_ANSWER;
            stage = Stage::Text;
        } else if (line.startsWith("T ")) {
            if (n_text != nullptr) {
                *n_text = QString::fromUtf8(line.mid(2));
            }
            stage = Stage::Done;
        } else if (line.startsWith("fault ")) {
            fault = line.mid(6);
        }
    }
    // Comes before the test for signals, since both time limits also end the process by a signal
    // and would be read as EndedSignal.
    if (n_outcome.ranLong()) {
        result = Result::RanLong;
    } else if (n_outcome.endedBySignal() || n_outcome.status != 0) {
        // A nonzero exit with no known fault note also falls through to EndedSignal.
        result = fault == "stack" ? Result::EndedStack
            : fault == "engine"   ? Result::EndedEngine
            : fault == "other"    ? Result::EndedOther
            : fault == "abort"    ? Result::EndedAbort
                                  : Result::EndedSignal;
    }
    SweepOutcome outcome;
    // The result takes bits 0 to 3, the stage bits 4 and 5, healthy bit 7: Stopped (2) at Done (3)
    // with a healthy answer gives 0x02 | 0x30 | 0x80 = 0xb2.
    outcome.m_packed = quint8(result) | quint8(quint8(stage) << 4) | (healthy ? 0x80 : 0);
    return outcome;
}

QString SweepOutcome::name(Result n_result)
{
    switch (n_result) {
    case Result::Unknown:
        return QStringLiteral("not run");
    case Result::Ran:
        return QStringLiteral("ran");
    case Result::Stopped:
        return QStringLiteral("stopped at the bound");
    case Result::Threw:
        return QStringLiteral("left an uncaught exception");
    case Result::Failed:
        return QStringLiteral("the run failed with its error");
    case Result::RanLong:
        return QStringLiteral("ran past its time limit");
    case Result::EndedStack:
        return QStringLiteral("ended: the C stack ran out");
    case Result::EndedEngine:
        return QStringLiteral("ended: the engine crashed on purpose");
    case Result::EndedOther:
        return QStringLiteral("ended: another fault");
    case Result::EndedAbort:
        return QStringLiteral("ended: an abort");
    case Result::EndedSignal:
        return QStringLiteral("ended by another signal");
    }
    return QString();
}

QString SweepOutcome::describe() const
{
    // RanLong sorts below EndedStack, so it is named without its stage.
    if (!ended()) {
        return name(result());
    }
    switch (stage()) {
    case Stage::Body:
        return name(result());
    case Stage::Healthy:
        return name(result()) + QStringLiteral(", in the healthy body after it");
    case Stage::Text:
        return name(result()) + QStringLiteral(", making the text of what the body caught");
    case Stage::Done:
        break;
    }
    return name(result()) + QStringLiteral(", after all its steps");
}
