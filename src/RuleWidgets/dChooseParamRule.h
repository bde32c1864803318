#ifndef DCHOOSEPARAMRULE_H
#define DCHOOSEPARAMRULE_H

#include <QDialog>
#include <QList>
#include <QSharedPointer>
#include <QVariant>

#include <memory>

class ParameterModel;
class SelkoClass;
class wContainerProjectArea;

namespace Ui {
class dChooseParamRule;
}

// Picks one parameter of a class from the project tree, optionally only parameters of one
// value type; it cannot be confirmed without a parameter chosen.
class dChooseParamRule : public QDialog
{
    Q_OBJECT

public:
    explicit dChooseParamRule(QWidget *parent = nullptr);
    ~dChooseParamRule() override;

    void setData(SelkoClass *n_class);
    void setFilterType(QVariant::Type n_type);
    void setFilterParameters(QList<QSharedPointer<ParameterModel>> n_parameters);
    void setCurrentParameter(QString &n_id);
    QString getChooseId() const;

private slots:
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    // Run by the tree's double click; not a slot, so that connecting by name passes it over.
    void on_item_double_clicked();

    std::unique_ptr<Ui::dChooseParamRule> ui;
    SelkoClass *m_class = nullptr;
    wContainerProjectArea *m_tree = nullptr;
    const int m_chooseTextOffset = 20;
};

#endif // DCHOOSEPARAMRULE_H
