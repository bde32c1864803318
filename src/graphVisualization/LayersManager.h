#ifndef LAYERSMANAGER_H
#define LAYERSMANAGER_H

#include "AlgorithmItems.h"
#include "InputItemsPlace.h"
#include "Layer.h"
#include "RuleItemPlace.h"

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QVector>

#include <map>

// The layered grid of a solution graph: rules are placed one by one, each one row below its
// inputs and with its outputs one row below it; an input already drawn is reused. It owns
// every node it places. Its right border survives a clear, so a new drawing starts to the
// right of where the previous one ended.
class LayersManager
{
public:
    typedef QPair<QString, BaseNode *> Entry;
    typedef QVector<Entry> Entries;

    static constexpr double ROW_HEIGHT = 160;
    static constexpr double COLUMN_STEP = 150;
    static constexpr double OVERLAP_Y = 40;
    static constexpr double OVERLAP_X = 160;
    static constexpr double OUTPUT_SPREAD = 60;

    LayersManager();

    // Places one rule with its inputs and outputs. The caller keeps every input node that
    // is not among the returned inputs and must discard it.
    AlgorithmItems AddSingeAlgorithmItems(
        QVector<BaseNode *> *n_inputs, BaseNode *n_rule, QVector<BaseNode *> *n_outputs);

    void AddToScene(QGraphicsScene *n_scene) const;
    void ConnectRuleClick(QObject *n_receiver) const;
    void ConnectRuleDoubleClick(QObject *n_receiver) const;
    void Delete();

    double getRightBorder() const;
    const QVector<Layer> &getLayers() const;

    Entries findItem(const QString &n_id) const;
    Entries findAllItems(const QVector<BaseNode *> *n_inputs) const;

    // How many layers the placing has looked into since the last clear: a node is found by its
    // id and a rule's overlap is tested against the layers near it, never by walking them all.
    int getLayerVisits() const;

private:
    // Layers by the band of rows their rule y falls in, each band ordered by rule x.
    typedef std::multimap<double, int> LayersByRuleX;
    typedef QPair<int, BaseNode *> PlacedNode;

    InputItemsPlace addInputParamItemsToUnfoundEmpty(QVector<BaseNode *> *n_inputs);
    InputItemsPlace addInputParamItemsToUnfoundNotEmpty(QVector<BaseNode *> *n_inputs);
    InputItemsPlace addInputParamItemsToSomefound(
        QVector<BaseNode *> *n_inputs, const Entries &n_found);
    RuleItemPlace addRuleItem(
        BaseNode *n_rule, QPointF n_first, QPointF n_last, unsigned int n_row);
    RuleItemPlace addRuleItemWhenAllInputFound(const Entries &n_found, BaseNode *n_rule);
    QVector<BaseNode *> addOutputParameterItems(
        QVector<BaseNode *> *n_outputs, QPointF n_rulePosition, double n_ruleY);
    void updateRightBorder(const Layer &n_layer);

    // Places nodes one after the other from n_start, a column apart, and returns the last
    // point as the rule's placing needs it.
    QPointF placeInRow(const QVector<BaseNode *> &n_nodes, QPointF n_start, int n_layer,
        QVector<BaseNode *> &n_placed);
    // Moves x right until no earlier rule stands within the overlap window.
    double shiftFromOverlap(double n_x, double n_y) const;
    int countOverlapping(double n_x, double n_y) const;
    RuleItemPlace placeRule(BaseNode *n_rule, QPointF n_position);
    bool allInputsFound(const QVector<BaseNode *> *n_inputs, const Entries &n_found) const;

    // Every layer, also one that grows after it was appended, stays in step with the indexes.
    int appendLayer();
    void addToLayer(int n_layer, BaseNode *n_node);
    void indexLayer(int n_layer);
    void unindexLayer(int n_layer);
    static qint64 band(double n_y);

    double m_rightBorder;
    QVector<Layer> m_layers;
    // Every placed node by its id, in layer order.
    QHash<QString, QVector<PlacedNode>> m_placedById;
    QHash<qint64, LayersByRuleX> m_layersByBand;
    mutable int m_layerVisits;
};

#endif // LAYERSMANAGER_H
