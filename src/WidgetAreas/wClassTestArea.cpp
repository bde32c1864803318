#include "wClassTestArea.h"

wClassTestArea::wClassTestArea(bool, QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("wClassTestArea"));
}

wClassTestArea::~wClassTestArea() = default;

void wClassTestArea::setRootClass(QSharedPointer<SelkoClass>) { }

void wClassTestArea::setColleague(TestModelColleague *n_colleague)
{
    m_colleague = n_colleague;
}

void wClassTestArea::retranslateUI() { }

void wClassTestArea::run() { }

void wClassTestArea::showGraph() { }

void wClassTestArea::filterResult() { }

void wClassTestArea::clearResult() { }

bool wClassTestArea::deleteItem(CommandItem *)
{
    return true;
}

bool wClassTestArea::updateItem(CommandItem *)
{
    return false;
}

bool wClassTestArea::createItem(CommandItem *)
{
    return false;
}
