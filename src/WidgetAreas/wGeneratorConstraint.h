#ifndef WGENERATORCONSTRAINT_H
#define WGENERATORCONSTRAINT_H

#include <QWidget>

#include <memory>

namespace Ui {
class wGeneratorConstraint;
}

// An empty page kept for a constraint generator that has no content yet.
class wGeneratorConstraint : public QWidget
{
    Q_OBJECT

public:
    explicit wGeneratorConstraint(QWidget *parent = nullptr);
    ~wGeneratorConstraint() override;

private:
    std::unique_ptr<Ui::wGeneratorConstraint> ui;
};

#endif // WGENERATORCONSTRAINT_H
