/*
 * Sets up its form when constructed; it adds no behaviour.
 */
#include "wGroupArea.h"

#include "ui_wGroupArea.h"

wGroupArea::wGroupArea(QWidget *n_parent)
    : QWidget(n_parent)
    , m_ui(std::make_unique<Ui_wGroupArea>())
{
    m_ui->setupUi(this);
}

wGroupArea::~wGroupArea() = default;
