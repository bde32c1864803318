/*
 * Builds the form on construction and releases it with the widget, nothing more.
 */
#include "wGeneratorConstraint.h"
#include "ui_wGeneratorConstraint.h"

wGeneratorConstraint::wGeneratorConstraint(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wGeneratorConstraint)
{
    ui->setupUi(this);
}

wGeneratorConstraint::~wGeneratorConstraint() = default;
