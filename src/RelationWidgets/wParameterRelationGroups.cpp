/*
 * Shows relation variables as table rows, each with a line edit for the name and a combo box for
 * the type, and reads them back from those widgets. Rows come from addRow, whether the user,
 * setParams or setParameterNames asks for them. Edits to a row set one change mark, which stays
 * until setIsChanged(false). getParams() stores the names it returns, and getTypes() uses them as
 * keys, so names should be read first.
 */
#include "wParameterRelationGroups.h"
#include "ui_wParameterRelationGroups.h"

#include "Entities/Language/InterfaceLanguage.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {
const int NAME_COLUMN = 0;
const int TYPE_COLUMN = 1;
}

wParameterRelationGroups::wParameterRelationGroups(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wParameterRelationGroups)
{
    ui->setupUi(this);
    ui->twParameters->setColumnCount(m_columnCount);

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getBaseInterfaceBeginKey();
    ui->twParameters->setHorizontalHeaderItem(
        NAME_COLUMN, new QTableWidgetItem(texts->getTextById(base + m_nameKey)));
    ui->twParameters->setHorizontalHeaderItem(
        TYPE_COLUMN, new QTableWidgetItem(texts->getTextById(base + m_typeKey)));
}

wParameterRelationGroups::~wParameterRelationGroups() = default;

void wParameterRelationGroups::setReadOnlyLineEdit(bool n_readOnly)
{
    // The flag takes effect in addRow, so rows already in the table keep their state; set it
    // before filling. Type boxes stay usable either way.
    m_readOnly = n_readOnly;
    ui->btnAddParameter->setVisible(!n_readOnly);
    ui->btnRemoveParameter->setVisible(!n_readOnly);
}

void wParameterRelationGroups::setLable(QString n_text)
{
    ui->lbTitle->setText(n_text);
}

void wParameterRelationGroups::setIsChanged(bool n_changed)
{
    m_isChanged = n_changed;
}

bool wParameterRelationGroups::getIsChanged() const
{
    return m_isChanged;
}

void wParameterRelationGroups::clear()
{
    // Going from the last row up keeps the remaining indexes valid while rows vanish. The stored
    // names in m_names are left alone.
    for (int row = ui->twParameters->rowCount() - 1; row >= 0; --row)
        ui->twParameters->removeRow(row);
}

void wParameterRelationGroups::on_btnAddParameter_clicked()
{
    addRow(QString());
}

void wParameterRelationGroups::addRow(const QString &n_name)
{
    auto *nameEdit = new QLineEdit(this);
    nameEdit->setReadOnly(m_readOnly);
    // Connected before setText below, so a non-empty name sets the change mark even when code
    // fills the table; a caller that loads rows clears the mark afterwards.
    connect(nameEdit, &QLineEdit::textChanged, this, &wParameterRelationGroups::onItemChange);
    const int row = ui->twParameters->rowCount();
    ui->twParameters->insertRow(row);
    ui->twParameters->setCellWidget(row, NAME_COLUMN, nameEdit);

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getParameterBeginKey();
    auto *typeBox = new QComboBox(this);
    // The order is relied on elsewhere: index 0 is the number type and default, and setParams
    // picks index 1 for text. The signal is connected after filling, so building the box marks no
    // change.
    typeBox->addItem(texts->getTextById(base + m_numberKey), QVariant(QVariant::Double));
    typeBox->addItem(texts->getTextById(base + m_textKey), QVariant(QVariant::String));
    typeBox->setCurrentIndex(0);
    connect(typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &wParameterRelationGroups::onItemChange);
    ui->twParameters->setCellWidget(row, TYPE_COLUMN, typeBox);

    nameEdit->setText(n_name);
}

void wParameterRelationGroups::on_btnRemoveParameter_clicked()
{
    const int row = ui->twParameters->currentRow();
    if (row >= 0)
        ui->twParameters->removeRow(row);
    m_isChanged = true;
}

void wParameterRelationGroups::on_twParameters_itemChanged(QTableWidgetItem *)
{
    m_isChanged = true;
}

void wParameterRelationGroups::onItemChange()
{
    m_isChanged = true;
}

QString wParameterRelationGroups::rowName(int n_row) const
{
    auto *nameEdit = qobject_cast<QLineEdit *>(ui->twParameters->cellWidget(n_row, NAME_COLUMN));
    return nameEdit ? nameEdit->text() : QString();
}

QString wParameterRelationGroups::rowTypeText(int n_row) const
{
    auto *typeBox = qobject_cast<QComboBox *>(ui->twParameters->cellWidget(n_row, TYPE_COLUMN));
    return typeBox ? typeBox->currentText() : QString();
}

// An empty table gives empty results: the names of rows the user removed must not come back.
QList<QString> wParameterRelationGroups::getParams()
{
    m_names.clear();
    for (int row = 0; row < ui->twParameters->rowCount(); ++row)
        m_names.append(rowName(row));
    return m_names;
}

// The type is found by comparing the shown text with the interface texts, so both must come from
// the same language. With stored names ["x"] and two rows, row 0 is keyed "x" and row 1 by its own
// field. For equal names the later row wins.
QHash<QString, QVariant::Type> wParameterRelationGroups::getTypes()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getParameterBeginKey();
    const QString numberText = texts->getTextById(base + m_numberKey);
    const QString textText = texts->getTextById(base + m_textKey);

    m_types.clear();
    for (int row = 0; row < ui->twParameters->rowCount(); ++row) {
        // A row added after the names were last read is paired with its own name.
        const QString name = row < m_names.size() ? m_names.at(row) : rowName(row);
        const QString typeText = rowTypeText(row);
        if (typeText == numberText)
            m_types.insert(name, QVariant::Double);
        else if (typeText == textText)
            m_types.insert(name, QVariant::String);
    }
    return m_types;
}

void wParameterRelationGroups::setParams(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    m_names = n_names;
    m_types = n_types;
    clear();
    for (const QString &name : qAsConst(n_names)) {
        addRow(name);
        // addRow starts each row as a number, so only text needs a switch: names [a, b] with b as
        // String give a number row and a text row. A name without a type stays a number.
        if (n_types.value(name, QVariant::Invalid) == QVariant::String) {
            auto *typeBox = qobject_cast<QComboBox *>(
                ui->twParameters->cellWidget(ui->twParameters->rowCount() - 1, TYPE_COLUMN));
            typeBox->setCurrentIndex(1);
        }
    }
}

// Types fall back to number, and m_names keeps its former content, so getParams() must run before
// getTypes().
void wParameterRelationGroups::setParameterNames(QList<QString> n_names)
{
    clear();
    for (const QString &name : qAsConst(n_names))
        addRow(name);
}

// The result is flat, with name and type data alternating: rows "a", " " and "b" give four
// entries, as the blank one is skipped.
QList<QString> wParameterRelationGroups::getAllCells() const
{
    QList<QString> cells;
    for (int row = 0; row < ui->twParameters->rowCount(); ++row) {
        const QString name = rowName(row).trimmed();
        if (name.isEmpty())
            continue;
        auto *typeBox = qobject_cast<QComboBox *>(ui->twParameters->cellWidget(row, TYPE_COLUMN));
        cells << name << (typeBox ? typeBox->currentData().toString().trimmed() : QString());
    }
    return cells;
}
