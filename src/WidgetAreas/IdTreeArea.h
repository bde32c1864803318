// The code the project tree and the relation tree share: nodes found by their element's id.
#ifndef IDTREEAREA_H
#define IDTREEAREA_H

#include <QIcon>
#include <QList>
#include <QMultiHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "TypeCRUD.h"
#include "TypeWorkSpaceWindow.h"

class BaseColleague;
class CommandItem;
class ExceptionSelko;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class SelkoClass;
class TreeColleague;
class UnwrittenEdits;

// A tree of a model's elements whose nodes carry their element's kind and id in hidden columns
// and its name beside the text they show: the name followed by the mark of edits the model's
// file lacks, drawn from the workspace's record of them. It is narrowed by a filter line on the
// names alone, retitles its nodes in place, and sends its menus' and double clicks' commands to
// a colleague, keeping the user's selection on the nodes it still shows. What the window's
// framework asks of a tree is asked of this class, whichever tree it is.
class IdTreeArea : public QWidget
{
    Q_OBJECT

public:
    explicit IdTreeArea(QWidget *parent = nullptr);
    ~IdTreeArea() override;

    void setTitle(const QString &n_title);
    void setIcon(const QIcon &n_icon);
    // The record whose marks the nodes show, redrawn whenever it tells of a change; without one
    // no node is marked.
    void setUnwrittenEdits(const UnwrittenEdits *n_edits);
    // The colleague that the tree's commands go to, when it is a tree's; without one the tree
    // sends nothing and takes no update command.
    void setColleague(BaseColleague *n_colleague);

    // Shows the model of n_class, the class kept for what follows; no class leaves the tree
    // empty.
    virtual void setData(SelkoClass *n_class) = 0;
    // Empties the tree and the filter line, without the rebuild the line's change asks for; the
    // class stays.
    void clear();
    // Builds the tree anew from the kept class through the filter line's text.
    virtual void refresh() = 0;
    // Adds, retitles or moves the node of the element an update command names. While the filter
    // holds text, a node in sight stays in sight, a new element's node shows whatever its name,
    // and a node whose new name passes the filter comes into sight, every node on its way opened
    // as the filter opens them; a node out of sight whose name the filter still refuses stays out.
    void setChangeTitleItem(CommandItem *n_command);
    // Adds the nodes of elements that the model holds and the tree does not show yet; a tree that
    // learns of every new element from update commands has none to add.
    virtual void UpdateView();
    // Reads the tree's texts again in the current language.
    virtual void retranslateUI() = 0;

public slots:
    // The menu of the node at pos, in the tree's viewport.
    virtual void customMenuRequested(QPoint pos) = 0;

private slots:
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);

protected:
    enum Column { COLUMN_NAME = 0, COLUMN_KIND = 1, COLUMN_ID = 2 };

    // The form's tree and filter line, once the form is set up: the tree's context menu and
    // every change of the line's text come to the area.
    void setTreeWidgets(QTreeWidget *n_tree, QLineEdit *n_filter);
    virtual void filter(QString filterText) = 0;
    bool hasSender() const;

    // An update command names an element without a node: its nodes join the tree, and are
    // returned.
    virtual QList<QTreeWidgetItem *> addNodes(const CommandItem &n_command) = 0;
    // An update command retitled the nodes found of its element, n_renamed when their name
    // changed: what else follows from the command.
    virtual void placeNodes(
        const QList<QTreeWidgetItem *> &n_found, const CommandItem &n_command, bool n_renamed);
    // Whether the filter's text keeps the element of n_id out of the tree: a tree that hides
    // the nodes the filter refuses finds them, and keeps none out.
    virtual bool keptOutByFilter(const QString &n_id) const;

    // Fills a node that is not in a tree yet.
    void fillNode(QTreeWidgetItem *n_item, const QString &n_name, const QString &n_kind,
        const QString &n_id, const QIcon &n_icon) const;
    // The node shows n_name, marked while the record holds its element's edits.
    void showName(QTreeWidgetItem *n_item, const QString &n_name) const;
    static QString nameOf(const QTreeWidgetItem *n_item);

    // Whether an element's name passes the filter's text; every name passes an empty one.
    static bool passesFilter(const QString &n_name, const QString &n_filterText);
    QString filterText() const;
    // Builds the tree anew by n_build, the user's selection kept on the nodes it still shows.
    void rebuildKeepingSelection(const std::function<void()> &n_build);

    QList<QTreeWidgetItem *> findItemsById(const QString &n_id) const;
    // Looks every node up once now, so that the first key typed into a tab finds its node at
    // once.
    void indexNodes() const;
    QTreeWidgetItem *firstSelectedItem() const;
    QTreeWidgetItem *singleSelectedItem() const;

    // The tree's text of n_offset among its own texts, which begin at textGroupKey().
    QString menuText(int n_offset) const;
    virtual int textGroupKey() const = 0;
    // Each menu action of the form shows the tree's text of its "textOffset".
    void readMenuTexts();
    // The context menu for a request: one at a time, the previous one goes.
    QMenu *newContextMenu(const QString &n_objectName);
    void popupContextMenu(const QPoint &n_pos);

    // A double click or an edit action on n_item opens its element's tab.
    virtual void openItem(QTreeWidgetItem *n_item) = 0;
    void openFirstSelected();
    bool sendCommand(TypeCRUD n_type, TypeWorkSpaceWindow n_window, const QString &n_id);
    // A command about the element of n_item; none without a node.
    void sendAbout(const QTreeWidgetItem *n_item, TypeCRUD n_type, TypeWorkSpaceWindow n_window);
    // Deletes the element of n_item; the node goes only with its element.
    void removeNode(const QTreeWidgetItem *n_item, TypeWorkSpaceWindow n_window);
    virtual bool modelHolds(const QString &n_id) const = 0;
    void showError(const ExceptionSelko &n_error);

private:
    // Every node of n_id shows n_name in place; they are returned with whether the name was new.
    QList<QTreeWidgetItem *> retitle(const QString &n_id, const QString &n_name, bool &n_renamed);
    // Every node of n_id shows its mark as the record now has it.
    void showMarkOf(const QString &n_id);
    // Shows the nodes with every node on their way, opened.
    static void bringIntoSight(const QList<QTreeWidgetItem *> &n_items);
    // Shows the nodes on the way of nodes that are shown themselves.
    static void keepInSight(const QList<QTreeWidgetItem *> &n_items);

    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_filter = nullptr;
    QPointer<const UnwrittenEdits> m_unwritten;
    TreeColleague *m_colleague = nullptr;
    QPointer<QMenu> m_contextMenu;
    // The nodes by identifier, looked up anew after any row came or went: a walk of a tree of
    // many thousand nodes at every key typed into a tab would cost the whole tree.
    mutable QMultiHash<QString, QTreeWidgetItem *> m_nodesById;
    mutable bool m_indexed = false;
};

#endif // IDTREEAREA_H
