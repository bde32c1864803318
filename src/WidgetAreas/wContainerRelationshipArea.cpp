#include "wContainerRelationshipArea.h"

wContainerRelationshipArea::wContainerRelationshipArea(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("wContainerRelationshipArea"));
}

wContainerRelationshipArea::~wContainerRelationshipArea() = default;

void wContainerRelationshipArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void wContainerRelationshipArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}

void wContainerRelationshipArea::setColleague(RelationshipColleague *n_colleague)
{
    m_colleague = n_colleague;
}

void wContainerRelationshipArea::setData(SelkoClass *) { }

void wContainerRelationshipArea::UpdateView() { }

void wContainerRelationshipArea::setChangeTitleItem(CommandItem *) { }

void wContainerRelationshipArea::refresh() { }

void wContainerRelationshipArea::clear() { }

void wContainerRelationshipArea::retranslateUI() { }
