/*
 * Puts a line edit in front of a shared ValueInputState. Values, flags and the allowed type are
 * forwarded to the state, while the edit's text changes come back to it through
 * on_lineEdit_textChanged. showState and releaseState rebind the widget to another state,
 * detaching the former one first, so one widget can serve many rows in turn. The parameter name
 * and the tree item belong to the widget and do not travel with the state.
 */
#include "widgetLineEditWithUIDMember.h"
#include "ui_widgetLineEditWithUIDMember.h"

#include "NumberNotationValidator.h"
#include "ValueInputHints.h"
#include "ValueInputState.h"

widgetLineEditWithUIDMember::widgetLineEditWithUIDMember(QWidget *parent)
    : widgetLineEditWithUIDMember(QString(), parent)
{
}

widgetLineEditWithUIDMember::widgetLineEditWithUIDMember(QString n_uid, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::widgetLineEditWithUIDMember)
    , m_state(QSharedPointer<ValueInputState>::create(n_uid))
{
    ui->setupUi(this);
    // The line edit exists only after setupUi, which also connects the textChanged slot by its
    // name.
    m_state->showIn(ui->lineEdit);
}

widgetLineEditWithUIDMember::~widgetLineEditWithUIDMember()
{
    // The state is shared and may outlive this widget, so it has to let go of the line edit before
    // that is destroyed.
    m_state->stopShowingIn(ui->lineEdit);
}

void widgetLineEditWithUIDMember::setUID(QString n_uid)
{
    m_state->setUID(n_uid);
}

QString widgetLineEditWithUIDMember::getUID() const
{
    return m_state->getUID();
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
    // The state is updated first because applyAllowedType reads the type and the hint back from
    // it.
    m_state->setAllowedType(n_type, ValueInputHints().forType(n_type));
    applyAllowedType();
}

QVariant::Type widgetLineEditWithUIDMember::getAllowedType() const
{
    return m_state->getAllowedType();
}

void widgetLineEditWithUIDMember::setValue(QString n_value)
{
    m_state->setValue(n_value);
}

QString widgetLineEditWithUIDMember::getValue() const
{
    return m_state->getValue();
}

void widgetLineEditWithUIDMember::setDefaultValue(QString n_value)
{
    m_state->setDefaultValue(n_value);
}

void widgetLineEditWithUIDMember::setResultValue(QString n_value)
{
    m_state->setResultValue(n_value);
}

void widgetLineEditWithUIDMember::setPreviousValue()
{
    m_state->setPreviousValue();
}

QString widgetLineEditWithUIDMember::getPreviousValue()
{
    return m_state->getPreviousValue();
}

void widgetLineEditWithUIDMember::clearContents()
{
    m_state->clearContents();
}

bool widgetLineEditWithUIDMember::isEmpty() const
{
    return m_state->isEmpty();
}

bool widgetLineEditWithUIDMember::checkType() const
{
    return m_state->checkType();
}

bool widgetLineEditWithUIDMember::getResultFlag() const
{
    return m_state->getResultFlag();
}

bool widgetLineEditWithUIDMember::isChanged() const
{
    return m_state->isChanged();
}

void widgetLineEditWithUIDMember::showState(const QSharedPointer<ValueInputState> &n_state)
{
    // The former state takes its text back before the field changes, and the new one is shown only
    // once hint and validator suit its type. n_state must not be null, as it is used at once.
    m_state->stopShowingIn(ui->lineEdit);
    m_state = n_state;
    applyAllowedType();
    m_state->showIn(ui->lineEdit);
}

void widgetLineEditWithUIDMember::releaseState()
{
    m_state->stopShowingIn(ui->lineEdit);
    // An empty state rather than a null pointer lets the other methods go on using m_state. It is
    // not shown in the line edit, whose hint and validator stay until the next showState.
    m_state = QSharedPointer<ValueInputState>::create();
    m_parentTreeWidgetItem = nullptr;
}

void widgetLineEditWithUIDMember::on_lineEdit_textChanged(const QString &n_text)
{
    m_state->textChanged(n_text);
}

// A number field takes only what reads as a plain number, in any locale; any other field takes
// any text. The only validator a field is given is that of numbers, which a field coming to
// another number's row keeps.
void widgetLineEditWithUIDMember::applyAllowedType()
{
    ui->lineEdit->setPlaceholderText(m_state->getHint());
    const QValidator *former = ui->lineEdit->validator();
    const bool number = m_state->getAllowedType() == QVariant::Double;
    // Nothing to do when a number field already has its validator or another field has none. Only
    // QVariant::Double counts as a number here.
    if ((former != nullptr) == number)
        return;
    if (number) {
        ui->lineEdit->setValidator(
            new NumberNotationValidator(QDoubleValidator::StandardNotation, ui->lineEdit));
    } else {
        ui->lineEdit->setValidator(nullptr);
    }
    // setValidator does not delete the validator it replaces, so it is freed here, after the line
    // edit has stopped using it; null is harmless.
    delete former;
}
