#include "TilePrinter.h"

#include "PrintedItem.h"

#include <QtMath>

#include <limits>

TilePrinter::TilePrinter(QGraphicsView &n_view, const QSizeF &n_tileSize)
    : m_view(n_view)
    , m_drawing(n_view.scene())
    , m_tileView(&m_tile)
    , m_cellSize(n_tileSize)
{
    m_tile.setItemIndexMethod(QGraphicsScene::NoIndex);
    m_tile.setSceneRect(m_drawing->sceneRect());
    m_tile.setBackgroundBrush(m_drawing->backgroundBrush());
    m_tile.setForegroundBrush(m_drawing->foregroundBrush());
    m_tile.setPalette(m_drawing->palette());
    m_tile.setFont(m_drawing->font());
    // Both views are made alike and show scenes of one extent, so they place a tile alike; the
    // drawing's own view renders the tiles should they not.
    const QRect probe(0, 0, qCeil(n_tileSize.width()), qCeil(n_tileSize.height()));
    m_viewsAgree = m_cellSize.width() > 0 && m_cellSize.height() > 0
        && m_tileView.transform() == m_view.transform()
        && m_tileView.mapToScene(probe) == m_view.mapToScene(probe);
    if (m_viewsAgree)
        fileItems();
}

// The stand-ins leave the tile's scene first, which would otherwise delete them.
TilePrinter::~TilePrinter()
{
    for (QGraphicsItem *standIn : qAsConst(m_staged))
        m_tile.removeItem(standIn);
}

void TilePrinter::render(
    QPainter *n_painter, const QRectF &n_target, const QRect &n_source, QGraphicsItem *n_footer)
{
    if (!m_viewsAgree) {
        m_drawing->addItem(n_footer);
        m_view.render(n_painter, n_target, n_source, Qt::KeepAspectRatio);
        m_drawing->removeItem(n_footer);
        return;
    }
    ++m_tileNumber;
    stageItemsUnder(m_view.mapToScene(n_source.adjusted(-1, -1, 1, 1)).boundingRect());
    const qreal footerZ = n_footer->zValue();
    n_footer->setZValue(m_footerRank - 0.5);
    m_tile.addItem(n_footer);
    m_tileView.render(n_painter, n_target, n_source, Qt::KeepAspectRatio);
    m_tile.removeItem(n_footer);
    n_footer->setZValue(footerZ);
    for (QGraphicsItem *standIn : qAsConst(m_staged))
        m_tile.removeItem(standIn);
    m_staged.clear();
}

// Every shown item is filed under each cell its bounds cover. A footer added last lies above
// every item but those whose top-level item is raised above the footer's own level.
void TilePrinter::fileItems()
{
    // Asked by area, as a rendering asks: the scene then sorts its answer by stacking order
    // whatever its index.
    const QRectF everything = m_drawing->itemsBoundingRect().adjusted(-1, -1, 1, 1);
    m_items = m_drawing->items(everything, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)
                  .toVector();
    m_footerRank = m_items.size();
    m_stagedFor.fill(0, m_items.size());
    m_standIns.resize(m_items.size());
    m_origin = m_drawing->sceneRect().topLeft();
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsItem *item = m_items.at(i);
        if (m_footerRank == m_items.size() && item->topLevelItem()->zValue() > 0)
            m_footerRank = i;
        if (!item->isVisible())
            continue;
        const QRectF bounds = item->sceneBoundingRect();
        const QPoint first = cellOf(bounds.topLeft());
        const QPoint last = cellOf(bounds.bottomRight());
        for (int row = first.y(); row <= last.y(); ++row) {
            for (int column = first.x(); column <= last.x(); ++column)
                m_cells[cellKey(column, row)].append(i);
        }
    }
}

// Stand-ins of every item whose cell meets the tile; the tile's own rendering then picks
// those its bounds really meet, as the drawing's view would.
void TilePrinter::stageItemsUnder(const QRectF &n_sceneRect)
{
    const QPoint first = cellOf(n_sceneRect.topLeft() - QPointF(1, 1));
    const QPoint last = cellOf(n_sceneRect.bottomRight() + QPointF(1, 1));
    for (int row = first.y(); row <= last.y(); ++row) {
        for (int column = first.x(); column <= last.x(); ++column) {
            const auto cell = m_cells.constFind(cellKey(column, row));
            if (cell == m_cells.constEnd())
                continue;
            for (int index : *cell) {
                if (m_stagedFor.at(index) == m_tileNumber)
                    continue;
                m_stagedFor[index] = m_tileNumber;
                std::unique_ptr<PrintedItem> &standIn = m_standIns[size_t(index)];
                if (!standIn)
                    standIn = std::make_unique<PrintedItem>(m_items.at(index), index);
                m_tile.addItem(standIn.get());
                m_staged.append(standIn.get());
            }
        }
    }
}

QPoint TilePrinter::cellOf(const QPointF &n_point) const
{
    const auto index = [](qreal n_offset, qreal n_size) {
        const qreal cell = std::floor(n_offset / n_size);
        return static_cast<int>(qBound<qreal>(
            std::numeric_limits<int>::min() / 2, cell, std::numeric_limits<int>::max() / 2));
    };
    return QPoint(index(n_point.x() - m_origin.x(), m_cellSize.width()),
        index(n_point.y() - m_origin.y(), m_cellSize.height()));
}

quint64 TilePrinter::cellKey(int n_column, int n_row)
{
    return (quint64(quint32(n_column)) << 32) | quint32(n_row);
}
