#ifndef WCONTAINERRELATIONSHIPAREA_H
#define WCONTAINERRELATIONSHIPAREA_H

#include <QIcon>
#include <QString>
#include <QWidget>

class CommandItem;
class RelationshipColleague;
class SelkoClass;

// The relation tree: the open model's relations with their rules and constraints. It shows
// nothing yet.
class wContainerRelationshipArea : public QWidget
{
    Q_OBJECT

public:
    explicit wContainerRelationshipArea(QWidget *parent = nullptr);
    ~wContainerRelationshipArea() override;

    void setTitle(const QString &n_title);
    void setIcon(const QIcon &n_icon);
    void setColleague(RelationshipColleague *n_colleague);
    void setData(SelkoClass *n_class);
    void UpdateView();
    void setChangeTitleItem(CommandItem *n_command);
    void refresh();
    void clear();
    void retranslateUI();

private:
    RelationshipColleague *m_colleague = nullptr;
};

#endif // WCONTAINERRELATIONSHIPAREA_H
