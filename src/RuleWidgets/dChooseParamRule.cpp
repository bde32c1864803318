/*
 * Lets the user pick a parameter in a project tree and hands back its id. The filters, the class
 * and the preselected parameter are passed on to the tree, which also holds the choice; the dialog
 * keeps no copy of the id. The OK button and a double click end in the same handler, which accepts
 * only when the tree reports an id.
 */
#include "dChooseParamRule.h"
#include "ui_dChooseParamRule.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wContainerProjectArea.h"

dChooseParamRule::dChooseParamRule(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::dChooseParamRule)
{
    ui->setupUi(this);
    m_tree = new wContainerProjectArea(this);
    m_tree->setObjectName(QStringLiteral("projectTree"));
    // Index 0 puts the tree ahead of everything the form already has in this layout.
    ui->verticalLayout->insertWidget(0, m_tree);
    connect(m_tree, &wContainerProjectArea::itemDoubleClicked, this,
        &dChooseParamRule::on_item_double_clicked);
}

// The tree goes with the dialog; it must not reach the dialog while both are taken apart.
dChooseParamRule::~dChooseParamRule()
{
    disconnect(m_tree, nullptr, this, nullptr);
}

void dChooseParamRule::setData(SelkoClass *n_class)
{
    m_class = n_class;
    m_tree->setData(n_class);
}

void dChooseParamRule::setFilterType(QVariant::Type n_type)
{
    m_tree->setFilterParameterType(n_type);
}

void dChooseParamRule::setFilterParameters(QList<QSharedPointer<ParameterModel>> n_parameters)
{
    // A default-made shared pointer equals every null one, so this drops all null entries before
    // the tree gets the list. The list is the method's own copy; the caller's is unchanged.
    n_parameters.removeAll(QSharedPointer<ParameterModel>());
    m_tree->setFilterParameters(n_parameters);
}

void dChooseParamRule::setCurrentParameter(QString &n_id)
{
    m_tree->setCurrentParameter(n_id);
}

QString dChooseParamRule::getChooseId() const
{
    return m_tree->getCurrentParameter();
}

void dChooseParamRule::on_cancelButton_clicked()
{
    reject();
}

// With no parameter chosen the dialog stays open behind an error box, so a caller that sees it
// accepted can rely on a non-empty id.
void dChooseParamRule::on_okButton_clicked()
{
    if (!getChooseId().isEmpty()) {
        accept();
        return;
    }
    const InterfaceLanguage *texts = InterfaceLanguage::Instance();
    UserMessageBox::Request box;
    box.icon = QMessageBox::Critical;
    box.windowIcon = QStringLiteral(":/prog/Images/24x24/error.png");
    box.text = texts->getTextById(texts->getInformationMessageBoxBeginKey() + m_chooseTextOffset);
    box.buttons = QMessageBox::Ok;
    box.defaultButton = QMessageBox::Ok;
    UserMessageBox::show(box);
}

void dChooseParamRule::on_item_double_clicked()
{
    on_okButton_clicked();
}
