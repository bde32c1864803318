#ifndef PERFRAMELAYEREDGRAPH_H
#define PERFRAMELAYEREDGRAPH_H

#include <QObject>

class LayeredGraphWidget;
class RuleItem;

// Switches between the whole-solution view and the single-rule view on a double click on a
// rule node. Exactly one of the two views is active, and the active one is shown.
class PerFrameLayeredGraph : public QObject
{
    Q_OBJECT

public:
    PerFrameLayeredGraph(LayeredGraphWidget *n_wholeView, LayeredGraphWidget *n_singleView);

public slots:
    void ruleDoubleClick(RuleItem *n_rule);

private:
    // Draws the rule into the single view; on failure tells the user and answers false.
    bool drawSingleRule(RuleItem *n_rule);

    LayeredGraphWidget *m_wholeView;
    LayeredGraphWidget *m_singleView;
};

#endif // PERFRAMELAYEREDGRAPH_H
