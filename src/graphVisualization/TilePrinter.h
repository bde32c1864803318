#ifndef TILEPRINTER_H
#define TILEPRINTER_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QVector>

#include <memory>
#include <vector>

class PrintedItem;
class QPainter;

// Renders the tiles of a drawing one page at a time, each as the drawing's never-shown view
// renders it, at a cost that does not grow with the drawing. A scene without an item index
// looks at every item for every tile, and an index over a long, narrow drawing puts each tile
// among thousands of items; so the items are filed once by the tile-sized cells they cover,
// and each tile is rendered from a scene of its own that holds stand-ins of its items alone.
// The drawing must not change while the printer lives.
class TilePrinter
{
public:
    // n_view shows the drawing; n_tileSize is the size of a tile in its viewport coordinates.
    TilePrinter(QGraphicsView &n_view, const QSizeF &n_tileSize);
    ~TilePrinter();

    // What n_view renders of n_source onto n_target, keeping the aspect ratio, with n_footer
    // lying over the drawing as an item added last to it would.
    void render(QPainter *n_painter, const QRectF &n_target, const QRect &n_source,
        QGraphicsItem *n_footer);

private:
    void fileItems();
    void stageItemsUnder(const QRectF &n_sceneRect);
    QPoint cellOf(const QPointF &n_point) const;
    static quint64 cellKey(int n_column, int n_row);

    QGraphicsView &m_view;
    QGraphicsScene *m_drawing;
    QGraphicsScene m_tile;
    QGraphicsView m_tileView;
    // The drawing's items in stacking order, lowest first, and where a footer added last goes.
    QVector<QGraphicsItem *> m_items;
    int m_footerRank = 0;
    QPointF m_origin;
    QSizeF m_cellSize;
    QHash<quint64, QVector<int>> m_cells;
    // The tile for which each item was last staged, so that an item over several cells of one
    // tile is staged once.
    QVector<int> m_stagedFor;
    // An item keeps one stand-in for the whole print, made when first staged: as the item
    // itself, it paints a picture it cached for one page again on the next.
    std::vector<std::unique_ptr<PrintedItem>> m_standIns;
    QVector<QGraphicsItem *> m_staged;
    int m_tileNumber = 0;
    bool m_viewsAgree = false;
};

#endif // TILEPRINTER_H
