/*
 * Shows rows of comparisons with a logical operator row between neighbours, and turns them into
 * the text of an if statement. The constructor sets up the actions and the first comparison; after
 * that a comparison and an operator come and go as a pair, so m_comparisons stays one longer than
 * m_logics. setParameterName() has to be called before getConstraintBody(), which puts the name
 * into each comparison. accept() checks the rows' values before the dialog closes.
 */
#include "dBaseConstraintInParameter.h"
#include "ui_dBaseConstraintInParameter.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "PrimitiveWidgets/wBaseComparisonConstraint.h"
#include "PrimitiveWidgets/wLogicComparisonConstraint.h"
#include "UserMessageBox.h"

#include <QAction>
#include <QLayoutItem>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const int ERROR_TITLE_OFFSET = 1;
const int ERROR_NOT_A_NUMBER_OFFSET = 180;

} // namespace

dBaseConstraintInParameter::dBaseConstraintInParameter(QVariant::Type n_type, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dBaseConstraintInParameter)
    , m_type(n_type)
{
    ui->setupUi(this);

    m_toolBar = new QToolBar(QStringLiteral("ConstraintInParameterBar"), this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_content = new QWidget;
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setAlignment(Qt::AlignTop);
    ui->saConstraint->setWidget(m_content);

    m_textBeginKey = InterfaceLanguage::Instance()->getParameterBeginKey();
    // The text key must be read before this, as initializeAction() adds its offsets to it, and the
    // actions must exist before they are connected and put on the bar.
    initializeAction();
    connectAction();
    addActionsOnBar();

    setWindowTitle(InterfaceLanguage::Instance()->getTextById(m_textBeginKey + m_titleTextOffset));
    // Gives the dialog its first comparison, so that there is a condition to write even when no
    // operator is added.
    addBaseComparisonConstraint();
}

// Defined here, where the Ui class is complete; the header only declares it, which is not enough
// to destroy the unique_ptr.
dBaseConstraintInParameter::~dBaseConstraintInParameter() = default;

void dBaseConstraintInParameter::initializeAction()
{
    const InterfaceLanguage *texts = InterfaceLanguage::Instance();
    m_addAction = new QAction(QIcon(QStringLiteral(":/prog/Images/24x24/add base operand.png")),
        texts->getTextById(m_textBeginKey + m_addTextOffset), this);
    m_addAction->setObjectName(QStringLiteral("aAddComparison"));
    m_addAction->setToolTip(m_addAction->text());
    m_removeAction = new QAction(QIcon(QStringLiteral(":/prog/Images/24x24/del base operand.png")),
        texts->getTextById(m_textBeginKey + m_removeTextOffset), this);
    m_removeAction->setObjectName(QStringLiteral("aRemoveComparison"));
    m_removeAction->setToolTip(m_removeAction->text());
}

void dBaseConstraintInParameter::connectAction()
{
    connect(m_addAction, &QAction::triggered, this,
        &dBaseConstraintInParameter::addLogicComparisonConstraint);
    connect(m_removeAction, &QAction::triggered, this,
        &dBaseConstraintInParameter::removeLogicComparisonConstraint);
}

void dBaseConstraintInParameter::addActionsOnBar()
{
    m_toolBar->addAction(m_addAction);
    m_toolBar->addAction(m_removeAction);
    m_toolBar->addSeparator();
    ui->verticalLayout->insertWidget(0, m_toolBar);
}

void dBaseConstraintInParameter::setParameterName(const QString &n_name)
{
    m_parameterName = n_name;
}

void dBaseConstraintInParameter::setType(QVariant::Type n_type)
{
    // A row takes the type when it is made: rows already shown keep theirs, later ones get the new
    // type.
    m_type = n_type;
}

void dBaseConstraintInParameter::enableBaseComparison(bool n_enabled)
{
    m_addAction->setEnabled(n_enabled);
    m_removeAction->setEnabled(n_enabled);
}

QList<wBaseComparisonConstraint *> dBaseConstraintInParameter::comparisonRows() const
{
    return m_comparisons;
}

QList<wLogicComparisonConstraint *> dBaseConstraintInParameter::logicRows() const
{
    return m_logics;
}

void dBaseConstraintInParameter::addBaseComparisonConstraint()
{
    auto *row = new wBaseComparisonConstraint(m_content);
    row->setTypeConstrain(m_type);
    m_comparisons.append(row);
    m_contentLayout->addWidget(row);
}

void dBaseConstraintInParameter::addLogicComparisonConstraint()
{
    auto *row = new wLogicComparisonConstraint(m_content);
    m_logics.append(row);
    m_contentLayout->addWidget(row);
    addBaseComparisonConstraint();
}

void dBaseConstraintInParameter::removeLogicComparisonConstraint()
{
    if (m_logics.isEmpty())
        return;
    // The comparison widget is deleted first, while m_comparisons still names it, and its entry is
    // taken off the list at the end. From three comparisons and two operators, two and one remain.
    removeBaseComparisonConstraint();
    delete m_logics.takeLast();
    m_comparisons.removeLast();
}

void dBaseConstraintInParameter::removeBaseComparisonConstraint()
{
    // The first comparison always stays. The entry of a deleted row is left for the caller to take
    // off the list.
    if (m_comparisons.size() < 2)
        return;
    m_contentLayout->removeWidget(m_comparisons.last());
    delete m_comparisons.last();
}

void dBaseConstraintInParameter::on_okCancleButton_accepted()
{
    accept();
}

void dBaseConstraintInParameter::on_okCancleButton_rejected()
{
    reject();
}

void dBaseConstraintInParameter::accept()
{
    // Stops at the first row without a valid value and puts the focus into its field; the dialog
    // stays open because QDialog::accept() is not reached.
    for (wBaseComparisonConstraint *row : qAsConst(m_comparisons)) {
        if (row->hasValidValue())
            continue;
        const ErrorDictionary *errors = ErrorDictionary::Instance();
        const int base = errors->getSelkoIDEBeginKey();
        UserMessageBox::show(this, QMessageBox::Warning,
            errors->getErrorById(base + ERROR_TITLE_OFFSET),
            errors->getErrorById(base + ERROR_NOT_A_NUMBER_OFFSET));
        if (auto *field = row->findChild<QLineEdit *>())
            field->setFocus();
        return;
    }
    QDialog::accept();
}

QString dBaseConstraintInParameter::getConstraintBody() const
{
    // For the name x, rows giving ">1" and "<5" and an operator giving "&&", the text is
    // "if((x>1)&&(x<5)){flag = true;} else {flag = false;}". The last comparison has no operator
    // after it.
    QString body = QStringLiteral("if(");
    for (int i = 0; i < m_comparisons.size(); ++i) {
        body += QLatin1Char('(') + m_parameterName + m_comparisons.at(i)->getBaseComparison()
            + QLatin1Char(')');
        if (i < m_logics.size())
            body += m_logics.at(i)->getLogicComparison();
    }
    return body + QStringLiteral("){flag = true;} else {flag = false;}");
}
