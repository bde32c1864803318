/*
 * Turns a class model into a tree and keeps the two in step. The model pointer and the tree widget
 * are shared by nearly all of it: a full build makes the nodes detached, sorts them and hands them
 * to the view whole, while commands add or move single nodes. Single insertion searches by
 * halving, so it relies on siblings already standing in name order. Value type and exclusions
 * decide which parameters get nodes in a build; the filter text only hides rows.
 */
#ifndef WCONTAINERPROJECTAREA_H
#define WCONTAINERPROJECTAREA_H

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <memory>

#include "IdTreeArea.h"
#include "PrimitiveWidgets/IconCache.h"

class CommandItem;
class ParameterModel;
class QModelIndex;
class QTreeWidgetItem;
class SelkoClass;

namespace Ui {
class wContainerProjectArea;
}

// The class tree of the open model: every class with its own parameters and child classes,
// sorted by name and narrowed by a filter line. Its menus and double clicks become commands
// for its colleague; update commands add, retitle and move its nodes. Without a colleague it
// serves as a parameter chooser that can offer only parameters of one value type.
class wContainerProjectArea : public IdTreeArea
{
    Q_OBJECT

public:
    explicit wContainerProjectArea(QWidget *parent = nullptr);
    ~wContainerProjectArea() override;

    void customMenuRequested(QPoint pos) override;

    void setData(SelkoClass *n_rootClass) override;
    void refresh() override;
    void retranslateUI() override;

    void setShowParameterType(bool n_show);
    void setFilterParameterType(QVariant::Type n_type);
    void setFilterParameters(QList<QSharedPointer<ParameterModel>> n_parameters);
    void setCurrentParameter(QString &n_id);
    // Empty when nothing is selected or the first selected node is a class.
    QString getCurrentParameter() const;

signals:
    // Emitted before openItem checks for a colleague, so a chooser without one still hears it.
    void itemDoubleClicked();

private slots:
    void on_actionAddClass_triggered();
    void on_actionEditClass_triggered();
    void on_actionRemoveClass_triggered();
    void on_actionAddParameter_triggered();
    void on_actionEditParameter_triggered();
    void on_actionRemoveParameter_triggered();
    // The first selected node sets the direction for the whole subtrees of all selected nodes.
    void on_actionExpandOrHide_triggered();
    void on_actionTestClass_triggered();
    void filter(QString filterText) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    static const int COLUMN_TYPE = 3;

    void buildTree();
    void rebuild();
    QTreeWidgetItem *makeClassItem(SelkoClass *n_class) const;
    void addTreeChild(QTreeWidgetItem *n_parent, const QString &n_name,
        const QString &n_description, const QString &n_id);
    void addClassChild(
        const QSet<QSharedPointer<SelkoClass>> &n_classes, QTreeWidgetItem *n_parent);
    void addOwnParameters(SelkoClass *n_class, QTreeWidgetItem *n_item);
    bool isAdmitted(const QSharedPointer<ParameterModel> &n_parameter) const;
    void setIconParameter(QTreeWidgetItem *n_item, const QString &n_id);
    void sortAllTree(QTreeWidgetItem *n_item);
    void expandAllTree(QTreeWidgetItem *n_item, bool n_expand);
    void filterTree(const QString &n_filterText);
    // Returns whether the node stays visible: its own name passes or some descendant does. A
    // passing parameter thus keeps its class in sight, but a passing class does not keep its
    // parameters.
    bool filterTreeItems(
        QTreeWidgetItem *n_item, const QModelIndex &n_index, const QString &n_filterText);
    QList<QTreeWidgetItem *> addNodes(const CommandItem &n_command) override;
    // The root never moves, and a node is never put under itself or its own descendant.
    void placeNodes(const QList<QTreeWidgetItem *> &n_found, const CommandItem &n_command,
        bool n_renamed) override;
    // Among A, C, E a second C is tested against C, then E, and lands at index 2, after its equal.
    void moveToPlace(const QList<QTreeWidgetItem *> &n_items, QTreeWidgetItem *n_parent);

    void openItem(QTreeWidgetItem *n_item) override;
    bool modelHolds(const QString &n_id) const override;
    int textGroupKey() const override;
    void readTexts();

    std::unique_ptr<Ui::wContainerProjectArea> ui;
    // Not owned; null leaves the tree empty.
    SelkoClass *m_rootClass = nullptr;
    // UserType admits every value type.
    QVariant::Type m_filterType = QVariant::UserType;
    const QString m_classKind = QStringLiteral("class");
    const QString m_parameterKind = QStringLiteral("parameter");
    const QIcon m_classIcon = IconCache::icon(QStringLiteral(":/prog/Images/24x24/class.png"));
    const QIcon m_parameterIcon
        = IconCache::icon(QStringLiteral(":/prog/Images/24x24/parameter.png"));
    const QIcon m_numberIcon = IconCache::icon(QStringLiteral(":/prog/Images/32x32/number.png"));
    const QIcon m_textIcon = IconCache::icon(QStringLiteral(":/prog/Images/24x24/text.png"));
    // Matched by pointer, not by identifier.
    QList<QSharedPointer<ParameterModel>> m_excludedParameters;

    const qint32 m_nameHeaderOffset = 10;
    const qint32 m_typeHeaderOffset = 20;
    const qint32 m_idHeaderOffset = 30;
    const qint32 m_expandOffset = 50;
    const qint32 m_collapseOffset = 60;
};

#endif // WCONTAINERPROJECTAREA_H
