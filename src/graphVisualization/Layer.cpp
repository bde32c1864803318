/*
 * Collects nodes by id and keeps the largest x and y among them as the layer's position. The
 * maxima are taken from a node's place at the moment it is added, so a node has to be positioned
 * first. Scene, signal and delete calls are passed on to the nodes held.
 */
#include "Layer.h"

#include "RuleItem.h"

#include <QGraphicsScene>

Layer::Layer()
    : m_rightX(0)
    , m_ruleY(0)
    , m_ruleX(0)
{
}

bool Layer::AddItem(BaseNode *n_item)
{
    const QString id = n_item->getId();
    if (m_items.contains(id))
        return false;
    m_items.insert(id, n_item);

    // The maxima start at 0 and take in nodes of any type: a layer with nodes at x -40 and -10
    // still reports 0.
    const QPointF position = n_item->pos();
    if (position.x() > m_rightX)
        m_rightX = position.x();
    if (position.y() > m_ruleY)
        m_ruleY = position.y();
    if (position.x() > m_ruleX)
        m_ruleX = position.x();
    return true;
}

Layer::Items::const_iterator Layer::FindItem(const QString &n_id) const
{
    return m_items.constFind(n_id);
}

Layer::Items::const_iterator Layer::End() const
{
    return m_items.constEnd();
}

double Layer::getRightX() const
{
    return m_rightX;
}

double Layer::getRuleY() const
{
    return m_ruleY;
}

double Layer::getRuleX() const
{
    return m_ruleX;
}

int Layer::count() const
{
    return m_items.size();
}

void Layer::AddToScene(QGraphicsScene *n_scene) const
{
    for (BaseNode *item : m_items)
        n_scene->addItem(item);
}

void Layer::ConnectRuleClick(QObject *n_receiver) const
{
    for (BaseNode *item : m_items) {
        if (item->getType() != BaseNode::TYPE_RULE)
            continue;
        // Connecting needs a QObject, which BaseNode is not, so the node is cast to RuleItem
        // first.
        if (auto *rule = dynamic_cast<RuleItem *>(item))
            QObject::connect(
                rule, SIGNAL(onClick(RuleItem *)), n_receiver, SLOT(RuleClick(RuleItem *)));
    }
}

void Layer::ConnectRuleDoubleClick(QObject *n_receiver) const
{
    for (BaseNode *item : m_items) {
        if (item->getType() != BaseNode::TYPE_RULE)
            continue;
        if (auto *rule = dynamic_cast<RuleItem *>(item))
            QObject::connect(rule, SIGNAL(onDoubleClick(RuleItem *)), n_receiver,
                SLOT(ruleDoubleClick(RuleItem *)));
    }
}

void Layer::Delete()
{
    // Deleting a graphics item also takes it out of its scene.
    qDeleteAll(m_items);
    m_items.clear();
}
