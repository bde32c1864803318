#ifndef LAYER_H
#define LAYER_H

#include <QHash>
#include <QString>

class BaseNode;
class QGraphicsScene;
class QObject;

// A group of nodes placed together in one step of the layout, keyed by the id they show.
// A value type: copying or destroying a layer never touches its nodes; Delete() destroys them.
class Layer
{
public:
    typedef QHash<QString, BaseNode *> Items;

    Layer();

    // A node whose id the layer already holds is not entered: no node is ever replaced.
    bool AddItem(BaseNode *n_item);
    Items::const_iterator FindItem(const QString &n_id) const;
    Items::const_iterator End() const;

    double getRightX() const;
    double getRuleY() const;
    double getRuleX() const;
    int count() const;

    void AddToScene(QGraphicsScene *n_scene) const;
    void ConnectRuleClick(QObject *n_receiver) const;
    void ConnectRuleDoubleClick(QObject *n_receiver) const;
    void Delete();

private:
    double m_rightX;
    double m_ruleY;
    double m_ruleX;
    Items m_items;
};

#endif // LAYER_H
