/*
 * Forwards calls to the list widget through a guarded pointer, so they do nothing once it is gone.
 */
#include "ErrorColleague.h"

#include "WidgetAreas/wErrorArea.h"

ErrorColleague::ErrorColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void ErrorColleague::setErrorWidget(QWidget *n_widget)
{
    // The cast gives null for any other widget, which also drops the list held before.
    m_errorArea = qobject_cast<wErrorArea *>(n_widget);
}

void ErrorColleague::addError(MessageItem *n_message)
{
    if (m_errorArea && n_message)
        m_errorArea->addError(n_message);
}

void ErrorColleague::clear()
{
    if (m_errorArea)
        m_errorArea->clear();
}

bool ErrorColleague::isErrorChecked() const
{
    return m_errorArea && m_errorArea->isErrorChecked();
}

void ErrorColleague::retranslate()
{
    if (m_errorArea)
        m_errorArea->retranslateUI();
}
