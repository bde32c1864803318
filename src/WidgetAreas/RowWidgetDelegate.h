#ifndef ROWWIDGETDELEGATE_H
#define ROWWIDGETDELEGATE_H

#include <QSize>
#include <QStyledItemDelegate>
#include <QVector>

class QAbstractItemView;
class RowWidgetSource;
class wTestObjectsTree;

// The delegate of one widget column of a wTestObjectsTree: the widgets of that column are the
// view's persistent editors, which this delegate takes from a small pool of widgets that left
// their rows, or has built, and binds to their rows. A row with room for a widget is as tall, with
// the widget or without it, as the toolkit makes a row holding that widget, so that rows keep
// their places whether their widgets are there or not. The widgets are no editors: keys and
// focus changes stay their own, and nothing is written into the model.
class RowWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    RowWidgetDelegate(int n_column, wTestObjectsTree *n_tree);

    void setSource(RowWidgetSource *n_source);
    int column() const;

    // What becomes of a widget whose cell is closed: deleted, kept for another row, or left
    // to whoever holds it.
    enum class Closing { Delete, Reuse, Leave };

    void closeWidget(QAbstractItemView *n_view, const QModelIndex &n_cell, Closing n_closing);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QSize widgetSize() const;

    const int m_column;
    wTestObjectsTree *m_tree;
    RowWidgetSource *m_source = nullptr;
    mutable QVector<QWidget *> m_pool;
    Closing m_closing = Closing::Delete;
    mutable QSize m_widgetSize;
};

#endif // ROWWIDGETDELEGATE_H
