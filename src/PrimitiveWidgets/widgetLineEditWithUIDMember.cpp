#include "widgetLineEditWithUIDMember.h"
#include "ui_widgetLineEditWithUIDMember.h"

#include "Entities/Language/InterfaceLanguage.h"

#include <QDoubleValidator>
#include <QPalette>

namespace {

QString commasToDots(QString n_text)
{
    return n_text.replace(QLatin1Char(','), QLatin1Char('.'));
}

bool readsAsNumber(const QString &n_text)
{
    bool ok = false;
    n_text.toDouble(&ok);
    return ok;
}

} // namespace

widgetLineEditWithUIDMember::widgetLineEditWithUIDMember(QWidget *parent)
    : widgetLineEditWithUIDMember(QString(), parent)
{
}

widgetLineEditWithUIDMember::widgetLineEditWithUIDMember(QString n_uid, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::widgetLineEditWithUIDMember)
    , m_uid(n_uid)
{
    ui->setupUi(this);
}

widgetLineEditWithUIDMember::~widgetLineEditWithUIDMember() = default;

void widgetLineEditWithUIDMember::setUID(QString n_uid)
{
    m_uid = n_uid;
}

QString widgetLineEditWithUIDMember::getUID() const
{
    return m_uid;
}

void widgetLineEditWithUIDMember::setParameterName(QString n_name)
{
    m_parameterName = n_name;
}

QString widgetLineEditWithUIDMember::getParameterName() const
{
    return m_parameterName;
}

void widgetLineEditWithUIDMember::setParentTreeWidgetItem(QTreeWidgetItem *n_item)
{
    m_parentTreeWidgetItem = n_item;
}

QTreeWidgetItem *widgetLineEditWithUIDMember::getParentTreeWidgetItem() const
{
    return m_parentTreeWidgetItem;
}

void widgetLineEditWithUIDMember::setAllowedType(QVariant::Type n_type)
{
    m_allowedType = n_type;
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    if (n_type == QVariant::Double) {
        ui->lineEdit->setPlaceholderText(
            texts->getTextById(texts->getParameterBeginKey() + m_numberHintOffset));
        auto *validator = new QDoubleValidator(ui->lineEdit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        const QValidator *former = ui->lineEdit->validator();
        ui->lineEdit->setValidator(validator);
        delete former;
    } else {
        ui->lineEdit->setPlaceholderText(
            texts->getTextById(texts->getParameterBeginKey() + m_textHintOffset));
        const QValidator *former = ui->lineEdit->validator();
        ui->lineEdit->setValidator(nullptr);
        delete former;
    }
}

QVariant::Type widgetLineEditWithUIDMember::getAllowedType() const
{
    return m_allowedType;
}

void widgetLineEditWithUIDMember::setValue(QString n_value)
{
    m_previousValue = ui->lineEdit->text();
    ui->lineEdit->setText(n_value);
}

QString widgetLineEditWithUIDMember::getValue() const
{
    if (m_allowedType == QVariant::Double)
        return commasToDots(ui->lineEdit->text());
    return ui->lineEdit->text();
}

void widgetLineEditWithUIDMember::setDefaultValue(QString n_value)
{
    if (n_value.isEmpty())
        return;
    setTextColour(Qt::blue);
    setValue(n_value);
    m_defaultValue = n_value;
    m_resultFlag = false;
}

void widgetLineEditWithUIDMember::setResultValue(QString n_value)
{
    setTextColour(Qt::red);
    setValue(n_value);
    m_resultFlag = true;
}

void widgetLineEditWithUIDMember::setPreviousValue()
{
    setTextColour(Qt::black);
    ui->lineEdit->setText(m_previousValue);
    m_resultFlag = false;
}

QString widgetLineEditWithUIDMember::getPreviousValue()
{
    if (m_allowedType == QVariant::Double)
        m_previousValue = commasToDots(m_previousValue);
    return m_previousValue;
}

void widgetLineEditWithUIDMember::clearContents()
{
    ui->lineEdit->clear();
    setTextColour(Qt::black);
    m_resultFlag = false;
}

bool widgetLineEditWithUIDMember::isEmpty() const
{
    return ui->lineEdit->text().trimmed().isEmpty();
}

bool widgetLineEditWithUIDMember::checkType() const
{
    const QString text = ui->lineEdit->text();
    if (text.isEmpty() || m_allowedType == QVariant::String || readsAsNumber(text))
        return true;
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    QString rebuilt = text;
    rebuilt[comma] = QLatin1Char('.');
    return readsAsNumber(rebuilt);
}

bool widgetLineEditWithUIDMember::getResultFlag() const
{
    return m_resultFlag;
}

bool widgetLineEditWithUIDMember::isChanged() const
{
    return m_changedFlag;
}

void widgetLineEditWithUIDMember::on_lineEdit_textChanged(const QString &n_text)
{
    m_resultFlag = false;
    if (n_text.isEmpty())
        setTextColour(Qt::black);
    m_changedFlag = n_text != m_defaultValue;
}

void widgetLineEditWithUIDMember::setTextColour(Qt::GlobalColor n_colour)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(n_colour));
    ui->lineEdit->setPalette(palette);
}
