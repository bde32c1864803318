/*
 * Carries a copy of an integrity report and renders its messages below the common exception text.
 * Each message gives its code, its type and the ids of its reasons, with runs of stars as
 * dividers.
 */
#include "CantSaveClassIntegrityErrors.h"

namespace {
const int EXCEPTION_ID = 539;
const char DEFAULT_DESCRIPTION[] = "Can't save class, because class has integrity errors";
const int STAR_RUN_LENGTH = 26;
}

CantSaveClassIntegrityErrors::CantSaveClassIntegrityErrors(const ModelIntegrity &n_modelIntegrity,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_modelIntegrity(n_modelIntegrity)
{
}

void CantSaveClassIntegrityErrors::raise() const
{
    throw *this;
}

CantSaveClassIntegrityErrors *CantSaveClassIntegrityErrors::clone() const
{
    return new CantSaveClassIntegrityErrors(*this);
}

// Each star run closes one message and the next "Msg code: " follows on the same line.
// A reason may be a null pointer: it renders as an empty id.
QString CantSaveClassIntegrityErrors::toString(bool n_addEndLine) const
{
    const QString starRun(STAR_RUN_LENGTH, QLatin1Char('*'));
    QString text = ExceptionSelko::toString(false);
    // This run opens the list, before the first message. Three messages thus give four runs, and
    // an empty report gives a single one.
    text += starRun;
    const QList<IntegrityMsg> msgs = m_modelIntegrity.getIntegrityMsgs();
    for (const IntegrityMsg &msg : msgs) {
        text += line("Msg code: ", QString::number(msg.getMsgCode()));
        text += line("Msg type: ", QString::number(msg.getMsgType()));
        const QList<QSharedPointer<const BaseSelkoObj>> reasons = msg.getMsgReasons();
        for (int i = 0; i < reasons.size(); ++i) {
            const QString reasonId = reasons.at(i) ? reasons.at(i)->getId() : QString();
            // Reasons are numbered from zero within each message: two reasons with ids A and B
            // give "Reason 0 : A" and "Reason 1 : B", each on its own line.
            text += QLatin1String("Reason ") + QString::number(i) + QLatin1String(" : ") + reasonId
                + QLatin1Char('\n');
        }
        text += starRun;
    }
    // The last star run has no line feed, so the 38 dashes of the separator follow the 26 stars
    // directly.
    text += endLineIf(n_addEndLine);
    return text;
}

ModelIntegrity CantSaveClassIntegrityErrors::getModelIntegrity() const
{
    return m_modelIntegrity;
}
