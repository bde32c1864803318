#ifndef WCLASSTESTAREA_H
#define WCLASSTESTAREA_H

#include "framework/BaseCRUD.h"
#include "framework/BaseWidget.h"

#include <QSharedPointer>
#include <QWidget>

class CommandItem;
class SelkoClass;
class TestModelColleague;

// The model test tab of one class. It shows nothing yet.
class wClassTestArea : public QWidget, public BaseCRUD, public BaseWidget
{
    Q_OBJECT

public:
    explicit wClassTestArea(bool n_flag, QWidget *parent = nullptr);
    ~wClassTestArea() override;

    void setRootClass(QSharedPointer<SelkoClass> n_class);
    void setColleague(TestModelColleague *n_colleague);
    void retranslateUI();

    void run();
    void showGraph();
    void filterResult();
    void clearResult();

    bool deleteItem(CommandItem *n_command) override;
    bool updateItem(CommandItem *n_command) override;
    bool createItem(CommandItem *n_command) override;

signals:
    void changeDataWidget() override;

private:
    TestModelColleague *m_colleague = nullptr;
};

#endif // WCLASSTESTAREA_H
