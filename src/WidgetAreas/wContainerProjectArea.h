#ifndef WCONTAINERPROJECTAREA_H
#define WCONTAINERPROJECTAREA_H

#include <QIcon>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class CommandItem;
class ParameterModel;
class ProjectColleague;
class SelkoClass;

// The project tree: the open model's classes and parameters. It shows nothing yet.
class wContainerProjectArea : public QWidget
{
    Q_OBJECT

public:
    explicit wContainerProjectArea(QWidget *parent = nullptr);
    ~wContainerProjectArea() override;

    void setData(SelkoClass *n_rootClass);
    void clear();
    void refresh();
    void setTitle(const QString &n_title);
    void setIcon(const QIcon &n_icon);
    void setColleague(ProjectColleague *n_colleague);
    void setChangeTitleItem(CommandItem *n_command);
    void retranslateUI();

    void setShowParameterType(bool n_show);
    void setFilterParameterType(QVariant::Type n_type);
    void setFilterParameters(QList<QSharedPointer<ParameterModel>> n_parameters);
    void setCurrentParameter(QString &n_id);
    QString getCurrentParameter() const;

signals:
    void itemDoubleClicked();

private:
    ProjectColleague *m_colleague = nullptr;
};

#endif // WCONTAINERPROJECTAREA_H
