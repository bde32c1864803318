/*
 * Holds the test actions and enables or disables them together.
 */
#include "MainIDEColleague.h"

MainIDEColleague::MainIDEColleague(BaseMediator *n_mediator)
    : BaseColleague(n_mediator)
{
}

void MainIDEColleague::setActionTools(QList<QAction *> n_actions)
{
    // A new set replaces the old one instead of adding to it.
    m_actions.clear();
    for (QAction *action : qAsConst(n_actions))
        addActionTools(action);
}

void MainIDEColleague::addActionTools(QAction *n_action)
{
    m_actions.append(n_action);
}

void MainIDEColleague::setActionToolsDisabled(bool n_disabled)
{
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        // The QPointer becomes null once its action is deleted, so such entries are skipped.
        if (action)
            action->setEnabled(!n_disabled);
    }
}
