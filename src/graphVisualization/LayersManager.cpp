#include "LayersManager.h"

#include "BaseNode.h"

#include <QSet>
#include <QtGlobal>

LayersManager::LayersManager()
    : m_rightBorder(0)
{
}

AlgorithmItems LayersManager::AddSingeAlgorithmItems(
    QVector<BaseNode *> *n_inputs, BaseNode *n_rule, QVector<BaseNode *> *n_outputs)
{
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
    for (const Layer &layer : m_layers) {
        const auto it = layer.FindItem(n_id);
        if (it != layer.End())
            entries.append(Entry(it.key(), it.value()));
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

QPointF LayersManager::placeInRow(const QVector<BaseNode *> &n_nodes, QPointF n_start,
    Layer &n_layer, QVector<BaseNode *> &n_placed)
{
    QPointF position = n_start;
    for (BaseNode *node : n_nodes) {
        // A second node for one id stays with the caller.
        if (n_layer.FindItem(node->getId()) != n_layer.End())
            continue;
        node->setPos(position);
        n_layer.AddItem(node);
        updateRightBorder(n_layer);
        n_placed.append(node);
        position.rx() += COLUMN_STEP;
    }
    return QPointF(position.x() - COLUMN_STEP, position.y());
}

InputItemsPlace LayersManager::addInputParamItemsToUnfoundEmpty(QVector<BaseNode *> *n_inputs)
{
    InputItemsPlace place;
    place.first = QPointF(m_rightBorder, 0);
    place.row = 0;
    Layer layer;
    place.last = placeInRow(*n_inputs, place.first, layer, place.items);
    m_layers.append(layer);
    return place;
}

InputItemsPlace LayersManager::addInputParamItemsToUnfoundNotEmpty(QVector<BaseNode *> *n_inputs)
{
    InputItemsPlace place;
    place.first = QPointF(m_rightBorder + COLUMN_STEP, 0);
    place.row = 0;
    place.last = placeInRow(*n_inputs, place.first, m_layers[0], place.items);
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

    const BaseNode *lastFound = n_found.last().second;
    InputItemsPlace place;
    place.first = lastFound->pos();
    place.row = static_cast<unsigned int>(qMax(0.0, lastFound->pos().y()) / ROW_HEIGHT);
    for (const Entry &entry : n_found)
        place.items.append(entry.second);

    Layer layer;
    place.last = placeInRow(
        unfound, QPointF(m_rightBorder + COLUMN_STEP, place.row * ROW_HEIGHT), layer, place.items);
    m_layers.append(layer);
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
    do {
        count = 0;
        for (const Layer &layer : m_layers) {
            if (layer.getRuleY() > n_y - OVERLAP_Y && n_y + OVERLAP_Y > layer.getRuleY()
                && layer.getRuleX() >= x - OVERLAP_X && x + OVERLAP_X >= layer.getRuleX())
                ++count;
        }
        x += COLUMN_STEP * count;
    } while (count != 0);
    return x;
}

RuleItemPlace LayersManager::placeRule(BaseNode *n_rule, QPointF n_position)
{
    n_rule->setPos(n_position);
    Layer layer;
    layer.AddItem(n_rule);
    updateRightBorder(layer);
    m_layers.append(layer);

    RuleItemPlace place;
    place.position = n_position;
    place.rule = n_rule;
    return place;
}

QVector<BaseNode *> LayersManager::addOutputParameterItems(
    QVector<BaseNode *> *n_outputs, QPointF n_rulePosition, double n_ruleY)
{
    const int n = n_outputs->size();
    const double firstX
        = n_rulePosition.x() - (n * OUTPUT_SPREAD + (n - 1) * COLUMN_STEP - OUTPUT_SPREAD) * 0.5;
    Layer layer;
    QVector<BaseNode *> placed;
    placeInRow(*n_outputs, QPointF(firstX, n_ruleY + ROW_HEIGHT), layer, placed);
    m_layers.append(layer);
    // The layout owns every output it is given: a second node for one id is not drawn.
    for (BaseNode *output : qAsConst(*n_outputs)) {
        if (!placed.contains(output))
            delete output;
    }
    return placed;
}

void LayersManager::updateRightBorder(const Layer &n_layer)
{
    if (n_layer.getRightX() > m_rightBorder)
        m_rightBorder = n_layer.getRightX();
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

void LayersManager::Delete()
{
    for (Layer &layer : m_layers)
        layer.Delete();
    m_layers.clear();
}

double LayersManager::getRightBorder() const
{
    return m_rightBorder;
}

const QVector<Layer> &LayersManager::getLayers() const
{
    return m_layers;
}
