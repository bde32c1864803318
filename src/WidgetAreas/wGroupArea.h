#ifndef WGROUPAREA_H
#define WGROUPAREA_H

#include <QWidget>

#include <memory>

class Ui_wGroupArea;

// A small form with the name and the description of a group.
class wGroupArea : public QWidget
{
    Q_OBJECT

public:
    explicit wGroupArea(QWidget *n_parent = nullptr);
    ~wGroupArea() override;

private:
    std::unique_ptr<Ui_wGroupArea> m_ui;
};

#endif // WGROUPAREA_H
