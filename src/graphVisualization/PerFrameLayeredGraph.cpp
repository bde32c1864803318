/*
 * Swaps two views on a double click: from the whole solution to one rule drawn alone, and back.
 * The active flag of the whole view decides the direction. The views are not owned here and must
 * outlive this object.
 */
#include "PerFrameLayeredGraph.h"

#include "ExceptionSelko.h"
#include "LayeredGraphWidget.h"
#include "RuleItem.h"
#include "UserMessageBox.h"

#include "Errors/ErrorDictionary.h"

namespace {
// Offsets from the begin key of the error texts: with a begin key of 100, the title is text 101.
const int ERROR_TITLE_OFFSET = 1;
const int ERROR_UNCAUGHT_OFFSET = 2;

QString errorText(int n_offset)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    return errors->getTextById(errors->getSelkoIDEBeginKey() + n_offset);
}
}

PerFrameLayeredGraph::PerFrameLayeredGraph(
    LayeredGraphWidget *n_wholeView, LayeredGraphWidget *n_singleView)
    : QObject(nullptr)
    , m_wholeView(n_wholeView)
    , m_singleView(n_singleView)
{
    m_wholeView->setActive(true);
    m_singleView->setActive(false);
}

void PerFrameLayeredGraph::ruleDoubleClick(RuleItem *n_rule)
{
    if (m_wholeView->isActive()) {
        // The whole view stays when the rule cannot be drawn alone.
        if (!drawSingleRule(n_rule))
            return;
        m_wholeView->hide();
        m_wholeView->setActive(false);
        // Connected after the drawing, once the rule's node is in the single view, so that a
        // double click there leads back.
        m_singleView->ConnectRuleDoubleClick(this);
        m_singleView->setActive(true);
        m_singleView->show();
    } else {
        // The way back does not use n_rule.
        m_wholeView->setActive(true);
        m_singleView->hide();
        m_wholeView->show();
        m_singleView->setActive(false);
    }
}

bool PerFrameLayeredGraph::drawSingleRule(RuleItem *n_rule)
{
    try {
        m_singleView->AddSingeAlgorithmItem(n_rule);
        return true;
    } catch (const ExceptionSelko &error) {
        UserMessageBox::show(m_wholeView, QMessageBox::Information, errorText(ERROR_TITLE_OFFSET),
            error.toString(true));
    } catch (...) {
        UserMessageBox::show(m_wholeView, QMessageBox::Information, errorText(ERROR_TITLE_OFFSET),
            errorText(ERROR_UNCAUGHT_OFFSET));
    }
    // Reached only after a caught exception; clears what was drawn before it.
    m_singleView->DeleteAlgorithmItem();
    return false;
}
