/*
 * Offers the two logical operators in a combo box, with && chosen at first, and returns the chosen
 * one as plain text without surrounding blanks.
 */
#include "wLogicComparisonConstraint.h"
#include "ui_wLogicComparisonConstraint.h"

wLogicComparisonConstraint::wLogicComparisonConstraint(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wLogicComparisonConstraint)
{
    ui->setupUi(this);
    ui->comboBox->addItems({ QStringLiteral("&&"), QStringLiteral("||") });
    ui->comboBox->setCurrentIndex(0);
}

wLogicComparisonConstraint::~wLogicComparisonConstraint() = default;

QString wLogicComparisonConstraint::getLogicComparison() const
{
    return ui->comboBox->currentText();
}
