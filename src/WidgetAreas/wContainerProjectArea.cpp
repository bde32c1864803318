#include "wContainerProjectArea.h"

wContainerProjectArea::wContainerProjectArea(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("wContainerProjectArea"));
}

wContainerProjectArea::~wContainerProjectArea() = default;

void wContainerProjectArea::setData(SelkoClass *) { }

void wContainerProjectArea::clear() { }

void wContainerProjectArea::refresh() { }

void wContainerProjectArea::setTitle(const QString &n_title)
{
    setWindowTitle(n_title);
}

void wContainerProjectArea::setIcon(const QIcon &n_icon)
{
    setWindowIcon(n_icon);
}

void wContainerProjectArea::setColleague(ProjectColleague *n_colleague)
{
    m_colleague = n_colleague;
}

void wContainerProjectArea::setChangeTitleItem(CommandItem *) { }

void wContainerProjectArea::retranslateUI() { }

void wContainerProjectArea::setShowParameterType(bool) { }

void wContainerProjectArea::setFilterParameterType(QVariant::Type) { }

void wContainerProjectArea::setFilterParameters(QList<QSharedPointer<ParameterModel>>) { }

void wContainerProjectArea::setCurrentParameter(QString &) { }

QString wContainerProjectArea::getCurrentParameter() const
{
    return QString();
}
