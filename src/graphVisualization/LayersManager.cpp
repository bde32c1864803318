/*
 * Places the nodes of one rule at a time: inputs in a row, the rule at least one row below, and
 * its outputs in the row after that. Parameters already placed are found by id and reused, and the
 * rule is moved right until it overlaps no other layer. Nodes live in a list of layers, while two
 * lookup tables, by id and by horizontal band, refer to the layers by number. Adding through
 * appendLayer and addToLayer keeps the tables in step with the layers, and a node's position has
 * to be set before it is added.
 */
#include "LayersManager.h"

#include "BaseNode.h"

#include <QSet>
#include <QtGlobal>

#include <cmath>

LayersManager::LayersManager()
    : m_rightBorder(0)
    , m_layerVisits(0)
{
}

AlgorithmItems LayersManager::AddSingeAlgorithmItems(
    QVector<BaseNode *> *n_inputs, BaseNode *n_rule, QVector<BaseNode *> *n_outputs)
{
    // Looked up before anything is placed, so the result holds only nodes from earlier rules.
    const Entries found = findAllItems(n_inputs);

    AlgorithmItems result;
    result.rule = n_rule;
    RuleItemPlace rulePlace;
    if (allInputsFound(n_inputs, found)) {
        rulePlace = addRuleItemWhenAllInputFound(found, n_rule);
        for (const Entry &entry : found)
            result.inputs.append(entry.second);
    } else {
        InputItemsPlace inputsPlace;
        // Some inputs known: the missing ones join the row of a known one. None known: they go to
        // the top row, in the first layer if there is one, otherwise in a new layer.
        if (!found.isEmpty())
            inputsPlace = addInputParamItemsToSomefound(n_inputs, found);
        else if (!m_layers.isEmpty())
            inputsPlace = addInputParamItemsToUnfoundNotEmpty(n_inputs);
        else
            inputsPlace = addInputParamItemsToUnfoundEmpty(n_inputs);
        rulePlace = addRuleItem(n_rule, inputsPlace.first, inputsPlace.last, inputsPlace.row + 1);
        result.inputs = inputsPlace.items;
    }
    result.outputs = addOutputParameterItems(n_outputs, rulePlace.position, rulePlace.position.y());
    return result;
}

bool LayersManager::allInputsFound(
    const QVector<BaseNode *> *n_inputs, const Entries &n_found) const
{
    // A rule without inputs must not count as found, because addRuleItemWhenAllInputFound reads
    // the first and last entry.
    if (n_found.isEmpty())
        return false;
    QSet<QString> foundIds;
    for (const Entry &entry : n_found)
        foundIds.insert(entry.first);
    for (const BaseNode *input : *n_inputs) {
        if (!foundIds.contains(input->getId()))
            return false;
    }
    return true;
}

LayersManager::Entries LayersManager::findItem(const QString &n_id) const
{
    Entries entries;
    const auto placed = m_placedById.constFind(n_id);
    if (placed == m_placedById.constEnd())
        return entries;
    // One id can have a node in several layers, and all of them are returned, in ascending layer
    // order.
    for (const PlacedNode &node : *placed) {
        ++m_layerVisits;
        entries.append(Entry(n_id, node.second));
    }
    return entries;
}

LayersManager::Entries LayersManager::findAllItems(const QVector<BaseNode *> *n_inputs) const
{
    Entries entries;
    for (const BaseNode *input : *n_inputs)
        entries += findItem(input->getId());
    return entries;
}

QPointF LayersManager::placeInRow(
    const QVector<BaseNode *> &n_nodes, QPointF n_start, int n_layer, QVector<BaseNode *> &n_placed)
{
    QPointF position = n_start;
    for (BaseNode *node : n_nodes) {
        // A second node for one id stays with the caller.
        const Layer &layer = m_layers.at(n_layer);
        // A skipped node takes up no column, so the row has no gap. The layer is fetched anew in
        // each round because addToLayer may change the list it lies in.
        if (layer.FindItem(node->getId()) != layer.End())
            continue;
        node->setPos(position);
        addToLayer(n_layer, node);
        n_placed.append(node);
        position.rx() += COLUMN_STEP;
    }
    // The position of the last node placed, as the loop has already moved one column on. If
    // nothing was placed, it is one column before the start.
    return QPointF(position.x() - COLUMN_STEP, position.y());
}

InputItemsPlace LayersManager::addInputParamItemsToUnfoundEmpty(QVector<BaseNode *> *n_inputs)
{
    InputItemsPlace place;
    place.first = QPointF(m_rightBorder, 0);
    place.row = 0;
    place.last = placeInRow(*n_inputs, place.first, appendLayer(), place.items);
    return place;
}

InputItemsPlace LayersManager::addInputParamItemsToUnfoundNotEmpty(QVector<BaseNode *> *n_inputs)
{
    InputItemsPlace place;
    place.first = QPointF(m_rightBorder + COLUMN_STEP, 0);
    place.row = 0;
    place.last = placeInRow(*n_inputs, place.first, 0, place.items);
    return place;
}

InputItemsPlace LayersManager::addInputParamItemsToSomefound(
    QVector<BaseNode *> *n_inputs, const Entries &n_found)
{
    QSet<QString> foundIds;
    for (const Entry &entry : n_found)
        foundIds.insert(entry.first);
    QVector<BaseNode *> unfound;
    for (BaseNode *input : *n_inputs) {
        if (!foundIds.contains(input->getId()))
            unfound.append(input);
    }

    // The last entry found sets the row and one end of the span over which the rule is centred;
    // new nodes extend the span to the right. n_found must not be empty.
    const BaseNode *lastFound = n_found.last().second;
    InputItemsPlace place;
    place.first = lastFound->pos();
    // A negative y is raised to 0 before the conversion to unsigned. A node at twice ROW_HEIGHT
    // gives row 2, so the new inputs join row 2 and the rule goes to row 3.
    place.row = static_cast<unsigned int>(qMax(0.0, lastFound->pos().y()) / ROW_HEIGHT);
    for (const Entry &entry : n_found)
        place.items.append(entry.second);

    const QPointF start(m_rightBorder + COLUMN_STEP, place.row * ROW_HEIGHT);
    place.last = placeInRow(unfound, start, appendLayer(), place.items);
    return place;
}

RuleItemPlace LayersManager::addRuleItem(
    BaseNode *n_rule, QPointF n_first, QPointF n_last, unsigned int n_row)
{
    const double y = n_row * ROW_HEIGHT;
    const double x = shiftFromOverlap((n_first.x() + n_last.x()) * 0.5, y);
    return placeRule(n_rule, QPointF(x, y));
}

RuleItemPlace LayersManager::addRuleItemWhenAllInputFound(const Entries &n_found, BaseNode *n_rule)
{
    // The deepest input decides the row, so the rule lies below all its inputs. Its x is midway
    // between the first and last entries in the order found, which need not be the outermost
    // nodes.
    double lowest = 0;
    for (const Entry &entry : n_found)
        lowest = qMax(lowest, entry.second->pos().y());
    const double y = lowest + ROW_HEIGHT;
    const double x = shiftFromOverlap(
        (n_found.first().second->pos().x() + n_found.last().second->pos().x()) * 0.5, y);
    return placeRule(n_rule, QPointF(x, y));
}

double LayersManager::shiftFromOverlap(double n_x, double n_y) const
{
    double x = n_x;
    int count = 0;
    // Each round moves right by one column per overlapping layer, then checks again, as the new
    // place may be taken too. The last round counts 0 and adds nothing, so the returned x is one
    // that was checked.
    do {
        count = countOverlapping(x, n_y);
        x += COLUMN_STEP * count;
    } while (count != 0);
    return x;
}

// The layers whose rule y lies strictly within the window are in the bands the window
// touches; within a band only those whose rule x lies within the window are looked at.
int LayersManager::countOverlapping(double n_x, double n_y) const
{
    int count = 0;
    const double left = n_x - OVERLAP_X;
    const double right = n_x + OVERLAP_X;
    // The window is two OVERLAP_Y high and so touches up to three bands: with n_y at 2.5 times
    // OVERLAP_Y, these are bands 1, 2 and 3.
    for (qint64 rows = band(n_y - OVERLAP_Y); rows <= band(n_y + OVERLAP_Y); ++rows) {
        const auto inBand = m_layersByBand.constFind(rows);
        if (inBand == m_layersByBand.constEnd())
            continue;
        for (auto it = inBand->lower_bound(left); it != inBand->end() && it->first <= right; ++it) {
            ++m_layerVisits;
            const Layer &layer = m_layers.at(it->second);
            // The bands reach beyond the window, so y is checked again. A layer exactly OVERLAP_Y
            // away does not overlap, while one exactly OVERLAP_X away does.
            if (layer.getRuleY() > n_y - OVERLAP_Y && n_y + OVERLAP_Y > layer.getRuleY()
                && layer.getRuleX() >= left && right >= layer.getRuleX())
                ++count;
        }
    }
    return count;
}

RuleItemPlace LayersManager::placeRule(BaseNode *n_rule, QPointF n_position)
{
    // The position comes first because the layer reads it when the node is added. Each rule gets a
    // layer of its own.
    n_rule->setPos(n_position);
    addToLayer(appendLayer(), n_rule);

    RuleItemPlace place;
    place.position = n_position;
    place.rule = n_rule;
    return place;
}

QVector<BaseNode *> LayersManager::addOutputParameterItems(
    QVector<BaseNode *> *n_outputs, QPointF n_rulePosition, double n_ruleY)
{
    const int n = n_outputs->size();
    // The bracket equals (n - 1) * (OUTPUT_SPREAD + COLUMN_STEP). A single output therefore lies
    // straight below its rule, and three outputs start one OUTPUT_SPREAD plus one COLUMN_STEP to
    // its left.
    const double firstX
        = n_rulePosition.x() - (n * OUTPUT_SPREAD + (n - 1) * COLUMN_STEP - OUTPUT_SPREAD) * 0.5;
    QVector<BaseNode *> placed;
    placeInRow(*n_outputs, QPointF(firstX, n_ruleY + ROW_HEIGHT), appendLayer(), placed);
    // The layout owns every output it is given: a second node for one id is not drawn.
    for (BaseNode *output : qAsConst(*n_outputs)) {
        if (!placed.contains(output))
            delete output;
    }
    return placed;
}

// The border only moves right, so a row started one column beyond it is clear of the nodes already
// placed.
void LayersManager::updateRightBorder(const Layer &n_layer)
{
    if (n_layer.getRightX() > m_rightBorder)
        m_rightBorder = n_layer.getRightX();
}

// Layers are added at the end and removed only all together, so a layer's number stays valid in
// both lookup tables. A new layer is indexed at (0, 0) until it gets a node.
int LayersManager::appendLayer()
{
    m_layers.append(Layer());
    const int layer = m_layers.size() - 1;
    indexLayer(layer);
    return layer;
}

// Adding a node may move the layer's rule position, so the layer is indexed anew.
void LayersManager::addToLayer(int n_layer, BaseNode *n_node)
{
    // This has to come before AddItem: the old entry is found by the layer's present position, and
    // once that has moved the entry would stay behind.
    unindexLayer(n_layer);
    const bool added = m_layers[n_layer].AddItem(n_node);
    indexLayer(n_layer);
    if (added) {
        QVector<PlacedNode> &placed = m_placedById[n_node->getId()];
        auto at = placed.end();
        // Keeps the list sorted by layer: with nodes in layers 2 and 5, one for layer 3 goes
        // between them.
        while (at != placed.begin() && (at - 1)->first > n_layer)
            --at;
        placed.insert(at, PlacedNode(n_layer, n_node));
    }
    updateRightBorder(m_layers.at(n_layer));
}

qint64 LayersManager::band(double n_y)
{
    // Rounding down rather than towards zero keeps the bands equally high below 0: half an
    // OVERLAP_Y above and below zero fall in bands 0 and -1, not both in 0.
    return static_cast<qint64>(std::floor(n_y / OVERLAP_Y));
}

void LayersManager::indexLayer(int n_layer)
{
    const Layer &layer = m_layers.at(n_layer);
    m_layersByBand[band(layer.getRuleY())].emplace(layer.getRuleX(), n_layer);
}

void LayersManager::unindexLayer(int n_layer)
{
    const Layer &layer = m_layers.at(n_layer);
    const auto inBand = m_layersByBand.find(band(layer.getRuleY()));
    if (inBand == m_layersByBand.end())
        return;
    const auto range = inBand->equal_range(layer.getRuleX());
    // Several layers can share one x, so the entry is picked by layer number.
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == n_layer) {
            inBand->erase(it);
            return;
        }
    }
}

void LayersManager::AddToScene(QGraphicsScene *n_scene) const
{
    for (const Layer &layer : m_layers)
        layer.AddToScene(n_scene);
}

void LayersManager::ConnectRuleClick(QObject *n_receiver) const
{
    for (const Layer &layer : m_layers)
        layer.ConnectRuleClick(n_receiver);
}

void LayersManager::ConnectRuleDoubleClick(QObject *n_receiver) const
{
    for (const Layer &layer : m_layers)
        layer.ConnectRuleDoubleClick(n_receiver);
}

// The nodes have to be deleted before the layers are cleared, since dropping a layer leaves its
// nodes alive. Both tables are emptied too, as they would otherwise refer to deleted nodes and
// missing layers.
void LayersManager::Delete()
{
    for (Layer &layer : m_layers)
        layer.Delete();
    m_layers.clear();
    m_placedById.clear();
    m_layersByBand.clear();
    m_layerVisits = 0;
}

double LayersManager::getRightBorder() const
{
    return m_rightBorder;
}

const QVector<Layer> &LayersManager::getLayers() const
{
    return m_layers;
}

// Counts the entries looked at by findItem and countOverlapping since the last Delete, as a
// measure of the layout's work.
int LayersManager::getLayerVisits() const
{
    return m_layerVisits;
}
