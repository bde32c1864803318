/*
 * Edits one parameter of a class tree: its name, type, default, description and owning class, with
 * tables of the rules and constraints that use it. setData supplies the tree, setParent then finds
 * the owner, and setEditData reads the parameter from that owner, so they run in this order. An
 * empty parameter id stands for a new parameter. m_loaded keeps programmatic changes from being
 * reported as edits, and m_typeChosen records that the user picked a type. save makes its checks
 * before it writes, and a generated constraint is added to the model first and followed by a save.
 */
#include "wParameterArea.h"
#include "ui_wParameterArea.h"

#include "CommandItem.h"
#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "IntegrityMsg.h"
#include "MessageItem.h"
#include "ParameterColleague.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "PrimitiveWidgets/NumberNotationValidator.h"
#include "PrimitiveWidgets/PlainTextLengthLimit.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "PrimitiveWidgets/TextCollation.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "TypeElement.h"
#include "TypeElementCollection.h"
#include "UserMessageBox.h"
#include "WidgetAreas/dBaseConstraintInParameter.h"
#include "uidgenerators.h"

#include <QLocale>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>

#include <utility>

namespace {

// The limits count the characters kept, without the dots: a level name of 51 characters is shown
// as 50 plus "...", 53 in all, while one of 50 stays whole.
const int LEVEL_TEXT_LIMIT = 50;
const int TITLE_TEXT_LIMIT = 15;
// This hidden column carries the element's id, by which rows are opened and removed.
const int ID_COLUMN = 2;
const int ERROR_UNCAUGHT_OFFSET = 2;
// A complete key, passed to the dictionary as it is, unlike the offset above, which is added to
// the begin key.
const int ERROR_TYPES_MISMATCH_KEY = 529;
const QString ELLIPSIS = QStringLiteral("...");
// The same name has to appear in the builder's body, in the relation's input types and in the
// constraint's input parameter, or the parts of a generated constraint would not meet.
const QString VALUE_NAME = QStringLiteral("X");
const QString FLAG_NAME = QStringLiteral("flag");

QString cutText(const QString &n_text, int n_limit)
{
    return n_text.size() > n_limit ? n_text.left(n_limit) + ELLIPSIS : n_text;
}

QString interfaceText(int n_key)
{
    return InterfaceLanguage::Instance()->getTextById(n_key);
}

QString elementName(const BaseSelkoObj &n_element)
{
    return n_element.getShortName().isEmpty() ? n_element.getDescription()
                                              : n_element.getShortName();
}

// The relation's short name, its script text when it has none, empty for a dead link.
template <class Element> QString relationName(const Element &n_element)
{
    const QSharedPointer<RelationModel> relation = n_element.m_relation.toStrongRef();
    if (relation.isNull())
        return QString();
    return relation->getShortName().isEmpty() ? relation->getCode() : relation->getShortName();
}

// The field holds every digit of a number: the shortest text that reads back as the same
// number, so a save that never touched the value writes back what the file held.
QString valueText(const ParameterModel &n_parameter)
{
    if (n_parameter.getValueType() != QVariant::Double || n_parameter.getDefaultValue().isNull())
        return n_parameter.getDefaultValueStr();
    // A stored 0.1 is shown as "0.1", not with the long tail that a fixed high precision would
    // give. QString::number writes a decimal point whatever the locale.
    return QString::number(
        n_parameter.getDefaultValue().toDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

wParameterArea::wParameterArea(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wParameterArea)
{
    ui->setupUi(this);
    m_loaded = false;
    m_nameField = new LineLengthLimit(ui->leName, m_nameLengthLimit);
    m_descriptionField = new PlainTextLengthLimit(ui->teDescription, m_descriptionLengthLimit);
    LineLengthLimit::holdAnyLength(ui->leValue);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/parameter.png")));

    m_clearErrors = true;
    // Filled before the signals are connected: the first entry becomes current as it is added, and
    // the handler would then run before the number validator exists.
    generateTypesCB();
    connect(ui->cbDataType, &QComboBox::currentTextChanged, this,
        &wParameterArea::cbDataTypeIndexChanged);
    // activated also comes when the user picks the entry already shown, for which
    // currentTextChanged stays silent.
    connect(ui->cbDataType, QOverload<int>::of(&QComboBox::activated), this,
        &wParameterArea::chooseShownType);
    connect(ui->cbLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &wParameterArea::changeClassLavel);
    ui->gvIcon->hide();
    m_numberValidator.reset(new NumberNotationValidator(QDoubleValidator::ScientificNotation));
    // A line edit does not own its validator, so this object keeps it alive for as long as the
    // form exists.
    ui->leValue->setValidator(m_numberValidator.get());

    // Error texts are found by this begin key plus one of the offsets below.
    m_errorBeginKey = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    m_errorTitleOffset = 1;
    m_errorEmptyNameOffset = 170;
    m_errorNotNumberOffset = 180;
    m_errorChooseTypeOffset = 181;

    for (QTableWidget *table : { ui->twLinkRules, ui->twLinkConstraint }) {
        table->setColumnCount(3);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    setTableHeaders();
    for (QTableWidget *table : { ui->twLinkRules, ui->twLinkConstraint })
        table->hideColumn(ID_COLUMN);
    connect(ui->twLinkRules, &QTableWidget::itemDoubleClicked, this, &wParameterArea::editRule);
    connect(ui->twLinkConstraint, &QTableWidget::itemDoubleClicked, this,
        &wParameterArea::editConstraint);

    ui->btnAddConstraint->setMinimumWidth(20);
    ui->btnAddConstraint->setMaximumWidth(20);
}

// The form goes first: its line edit still refers to the validator.
wParameterArea::~wParameterArea()
{
    ui.reset();
}

// Empty for a new parameter until its first successful save.
QString wParameterArea::getUid() const
{
    return m_parameterId;
}

// The class that owns the parameter now, not the level chosen in the form: the two differ from the
// user's choice until save has moved the parameter.
QString wParameterArea::getParent() const
{
    return m_ownerClassId;
}

void wParameterArea::setColleague(BaseColleague *n_colleague)
{
    // A colleague of another type becomes null here; errors then go to a message box, and double
    // clicks in the tables do nothing.
    m_colleague = dynamic_cast<ParameterColleague *>(n_colleague);
}

// With false, save leaves the errors reported earlier in place instead of clearing them first.
void wParameterArea::errorMessageOnOff(bool n_clearErrors)
{
    m_clearErrors = n_clearErrors;
}

void wParameterArea::setTableHeaders()
{
    const QString nameHeader = interfaceText(
        InterfaceLanguage::Instance()->getBaseInterfaceBeginKey() + m_nameHeaderOffset);
    const QString relationHeader
        = interfaceText(InterfaceLanguage::Instance()->getRuleBeginKey() + m_relationHeaderOffset);
    for (QTableWidget *table : { ui->twLinkRules, ui->twLinkConstraint }) {
        table->setHorizontalHeaderItem(0, new QTableWidgetItem(nameHeader));
        table->setHorizontalHeaderItem(1, new QTableWidgetItem(relationHeader));
        // The id heading is not translated, so it is made once and kept on later language changes.
        if (!table->horizontalHeaderItem(ID_COLUMN))
            table->setHorizontalHeaderItem(ID_COLUMN, new QTableWidgetItem(QStringLiteral("ID")));
    }
}

// ---------------------------------------------------------------------------------------------
// Choosers

void wParameterArea::generateTypesCB()
{
    const TypeElementCollection collection;
    // Clearing and refilling puts the chooser back on its first entry; a caller that wants to keep
    // the choice has to restore it.
    ui->cbDataType->clear();
    for (const TypeElement *element : collection.getCollection())
        ui->cbDataType->addItem(element->getTitle());
}

bool wParameterArea::isNumberChosen() const
{
    const int base = InterfaceLanguage::Instance()->getParameterBeginKey();
    return ui->cbDataType->currentText() == interfaceText(base + m_numberTextOffset);
}

// The chosen type is told by comparing the shown title with the interface text, so the chooser
// must be refilled when the language changes. Whatever is not the text entry counts as a number.
QVariant::Type wParameterArea::chosenValueType() const
{
    const int base = InterfaceLanguage::Instance()->getParameterBeginKey();
    if (ui->cbDataType->currentText() == interfaceText(base + m_textTextOffset))
        return QVariant::String;
    return QVariant::Double;
}

void wParameterArea::cbDataTypeIndexChanged(const QString &arg1)
{
    const int base = InterfaceLanguage::Instance()->getParameterBeginKey();
    if (arg1 == interfaceText(base + m_numberTextOffset)) {
        // On a switch to numbers, a value that reads as one survives and other text goes: "12"
        // stays, "abc" is cleared. Blanks are left alone, as they mean no default.
        const QString value = ui->leValue->text();
        double number = 0;
        if (!value.trimmed().isEmpty() && !NumberNotationValidator::read(value, number))
            ui->leValue->clear();
        ui->leValue->setValidator(m_numberValidator.get());
    } else if (arg1 == interfaceText(base + m_textTextOffset)) {
        // A text may hold anything, so nothing restricts the field.
        ui->leValue->setValidator(nullptr);
    }
    // Only a change after loading is the user's choice; while the form is being filled, the type
    // must not be marked as chosen.
    if (m_loaded) {
        m_typeChosen = true;
        emit changeDataWidget();
    }
}

// A parameter of a type the chooser does not offer shows the number entry: the user who picks
// that entry chooses it as much as one who switches to it. For a parameter of an offered type the
// entry shown is its type, and picking it again changes nothing.
void wParameterArea::chooseShownType()
{
    // When the user picks a different entry, the text handler has already run and set m_typeChosen
    // before this slot is called, so the change is not handled twice. A parameter that is not in
    // the model yet has no stored type to protect.
    if (!m_loaded || m_typeChosen || !m_rootClass
        || !m_rootClass->parametersContains(m_parameterId))
        return;
    // The same handler as for a real switch, so the value check, the validator, the mark and the
    // report all follow.
    if (!writesTypeAndDefault(m_rootClass->getParameter(m_parameterId)))
        cbDataTypeIndexChanged(ui->cbDataType->currentText());
}

void wParameterArea::setData(SelkoClass *n_rootClass)
{
    m_rootClass = n_rootClass;
    if (!m_rootClass)
        return;
    // Names map to several ids because classes may share a short name; a plain map would lose all
    // but one of them.
    QMultiHash<QString, QString> levels;
    levels.insert(m_rootClass->getShortName(), m_rootClass->getId());
    for (const SelkoClass::SelkoClassPtr &child : m_rootClass->getAllClassesSet())
        levels.insert(child->getShortName(), child->getId());
    setSortedLevelsCB(levels);
}

void wParameterArea::setSortedLevelsCB(QMultiHash<QString, QString> &n_levels)
{
    ui->cbLevel->clear();
    QStringList names = n_levels.keys();
    TextCollation::sort(names);
    // keys() repeats a name once for each of its ids. Two classes named A give A twice, and each
    // time values() returns both ids, four visits in all; the set reduces them to two entries.
    QSet<QString> added;
    for (const QString &name : qAsConst(names)) {
        for (const QString &id : n_levels.values(name)) {
            if (added.contains(id))
                continue;
            appendLevel(name, id);
            added.insert(id);
        }
    }
}

void wParameterArea::appendLevel(const QString &n_shortName, const QString &n_id)
{
    // The id is stored as the entry's user data, where levelIndexById looks for it; the shown text
    // may be cut or shared, so it cannot identify a class. The tool tip carries the full name.
    ui->cbLevel->addItem(cutText(n_shortName, LEVEL_TEXT_LIMIT), n_id);
    ui->cbLevel->setItemData(
        ui->cbLevel->count() - 1, PlainToolTip::of(n_shortName), Qt::ToolTipRole);
}

int wParameterArea::levelIndexById(const QString &n_id) const
{
    // Gives -1 for an id that is not listed; as a current index, that leaves no level selected.
    return ui->cbLevel->findData(n_id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The root for its own id, else the class below it; an unknown id is the model's error.
QSharedPointer<SelkoClass> wParameterArea::classById(const QString &n_id) const
{
    // Needs a root class: callers test m_rootClass before they come here.
    return m_rootClass->getClassById(n_id);
}

void wParameterArea::changeClassLavel(int n_index)
{
    // With no entry selected, the index is -1 and the id comes out empty, which happens while the
    // list is cleared for a refill.
    m_chosenClassId = ui->cbLevel->itemData(n_index).toString();
    if (!m_rootClass || m_chosenClassId.isEmpty())
        return;
    // An id outside the tree is turned away here, before classById would treat it as an error.
    if (m_chosenClassId != m_rootClass->getId() && !m_rootClass->classContains(m_chosenClassId))
        return;
    ui->cbLevel->setToolTip(PlainToolTip::of(classById(m_chosenClassId)->getShortName()));
    if (m_loaded)
        emit changeDataWidget();
}

void wParameterArea::setParent(const QString &n_id)
{
    if (!m_rootClass)
        return;
    QSharedPointer<SelkoClass> owner;
    // The id may name a parameter or a class: a parameter leads to its owner, a class is taken as
    // the owner itself, as when a new parameter is to be made in it.
    if (m_rootClass->parametersContains(n_id))
        owner = m_rootClass->getParameter(n_id)->getParent();
    else
        owner = classById(n_id);
    if (owner.isNull())
        return;
    m_ownerClassId = owner->getId();
    // Changing the index runs changeClassLavel, which brings the chosen class in line with the
    // owner.
    ui->cbLevel->setCurrentIndex(levelIndexById(m_ownerClassId));
}

// ---------------------------------------------------------------------------------------------
// Loading and the tables

void wParameterArea::setEditData(SelkoClass *, const QString &n_parameterId)
{
    if (!m_rootClass)
        return;
    m_parameterId = n_parameterId;
    // The owner comes from setParent; without that call before this one, the parameter would not
    // be looked for in the right class.
    const QSharedPointer<SelkoClass> owner = classById(m_ownerClassId);
    if (owner.isNull() || !owner->parametersContains(n_parameterId))
        return;
    const QSharedPointer<ParameterModel> parameter = owner->getParameter(n_parameterId);
    fillTables(parameter);
    m_nameField->setText(parameter->getShortName());
    ui->leValue->setText(valueText(*parameter));
    m_descriptionField->setText(parameter->getDescription());
    ui->cbLevel->setCurrentIndex(levelIndexById(owner->getId()));
    ui->cbLevel->setToolTip(PlainToolTip::of(owner->getShortName()));
    const int base = InterfaceLanguage::Instance()->getParameterBeginKey();
    // A type other than these two leaves the chooser as it stands; writesTypeAndDefault then
    // protects the stored type until the user picks an entry.
    if (parameter->getValueType() == QVariant::Double)
        ui->cbDataType->setCurrentText(interfaceText(base + m_numberTextOffset));
    else if (parameter->getValueType() == QVariant::String)
        ui->cbDataType->setCurrentText(interfaceText(base + m_textTextOffset));
    setTitleFromName(parameter->getShortName());
    // The flags are set last: on a first load the handlers stay silent during the filling, and no
    // type counts as chosen until the user acts.
    m_typeChosen = false;
    m_loaded = true;
}

// Rows are only appended, so the tables have to be empty beforehand; updateView clears them first.
void wParameterArea::fillTables(QSharedPointer<ParameterModel> n_parameter)
{
    QSet<QString> listed;
    for (const QSharedPointer<ConstraintModel> &constraint : n_parameter->getConstraints()) {
        if (constraint.isNull() || listed.contains(constraint->getId()))
            continue;
        listed.insert(constraint->getId());
        appendRow(ui->twLinkConstraint, constraint->getId(), elementName(*constraint),
            relationName(*constraint));
    }
    listed.clear();
    // A rule that both reads and writes the parameter stands in both lists; the set of ids gives
    // it a single row.
    QList<QSharedPointer<RuleModel>> rules = n_parameter->getInputRules();
    rules.append(n_parameter->getOutputRules());
    for (const QSharedPointer<RuleModel> &rule : qAsConst(rules)) {
        if (rule.isNull() || listed.contains(rule->getId()))
            continue;
        listed.insert(rule->getId());
        appendRow(ui->twLinkRules, rule->getId(), elementName(*rule), relationName(*rule));
    }
}

void wParameterArea::appendRow(
    QTableWidget *n_table, const QString &n_id, const QString &n_name, const QString &n_relation)
{
    const int row = n_table->rowCount();
    n_table->insertRow(row);
    // The order has to match the headings and ID_COLUMN: name 0, relation 1, id 2.
    const QStringList texts { n_name, n_relation, n_id };
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QTableWidgetItem(texts.at(column));
        // Read-only cells: a double click is meant to open the element, not to edit its name in
        // the table.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        n_table->setItem(row, column, item);
    }
}

void wParameterArea::clearGrid()
{
    ui->twLinkRules->setRowCount(0);
    ui->twLinkConstraint->setRowCount(0);
}

// Rebuilds both tables from the model. A parameter that the tree does not hold, such as a new or
// deleted one, leaves them empty.
void wParameterArea::updateView()
{
    clearGrid();
    if (m_rootClass && m_rootClass->parametersContains(m_parameterId))
        fillTables(m_rootClass->getParameter(m_parameterId));
}

void wParameterArea::removeRowsById(QTableWidget *n_table, const QString &n_id)
{
    // Goes from the bottom up, because a removal shifts the rows below it. If rows 2 and 3 both
    // match, going down would remove 2, move the other into its place and step past it.
    for (int row = n_table->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem *item = n_table->item(row, ID_COLUMN);
        if (item && item->text() == n_id)
            n_table->removeRow(row);
    }
}

void wParameterArea::removeRule(QSharedPointer<RuleModel> n_rule)
{
    if (!n_rule.isNull())
        removeRowsById(ui->twLinkRules, n_rule->getId());
}

void wParameterArea::removeConstraint(QSharedPointer<ConstraintModel> n_constraint)
{
    if (!n_constraint.isNull())
        removeRowsById(ui->twLinkConstraint, n_constraint->getId());
}

// A double click in the tables leaves the opening of the element to the colleague.
void wParameterArea::editRule(QTableWidgetItem *n_item)
{
    if (m_colleague && n_item)
        m_colleague->openRule(ui->twLinkRules->item(n_item->row(), ID_COLUMN)->text());
}

void wParameterArea::editConstraint(QTableWidgetItem *n_item)
{
    if (m_colleague && n_item)
        m_colleague->openRule(ui->twLinkConstraint->item(n_item->row(), ID_COLUMN)->text());
}

// ---------------------------------------------------------------------------------------------
// Following the model

bool wParameterArea::createItem(CommandItem *)
{
    return true;
}

// Following the model is no edit of the user's: the level list changes without a report.
bool wParameterArea::updateItem(CommandItem *n_command)
{
    if (!n_command || !m_rootClass)
        return true;
    // Puts the old value back on every way out, including an exception from a class lookup below.
    const QScopedValueRollback<bool> quiet(m_loaded, false);
    const int index = levelIndexById(n_command->getUid());
    // The id is a listed class: its entry takes the new name, cut in the list and whole in the
    // tool tip.
    if (index >= 0) {
        ui->cbLevel->setItemText(
            index, cutText(n_command->getAdditionalInformation(), LEVEL_TEXT_LIMIT));
        ui->cbLevel->setItemData(
            index, PlainToolTip::of(n_command->getAdditionalInformation()), Qt::ToolTipRole);
        return true;
    }
    // An id that is not listed leads to its parent class, whose entry is renewed, or appended if
    // absent. An appended entry goes to the end, outside the sorted order, until setData refills
    // the list.
    const QSharedPointer<SelkoClass> parent = classById(n_command->getParentUid());
    bool listed = false;
    for (int i = 0; i < ui->cbLevel->count(); ++i) {
        if (ui->cbLevel->itemData(i).toString() != parent->getId())
            continue;
        ui->cbLevel->setItemText(i, cutText(parent->getShortName(), LEVEL_TEXT_LIMIT));
        ui->cbLevel->setItemData(i, PlainToolTip::of(parent->getShortName()), Qt::ToolTipRole);
        listed = true;
    }
    if (!listed)
        appendLevel(parent->getShortName(), parent->getId());
    return true;
}

bool wParameterArea::deleteItem(CommandItem *n_command)
{
    if (!n_command)
        return true;
    // Removing the selected entry makes the box select another and so runs changeClassLavel; this
    // keeps that from being reported as an edit. An id that is not listed changes nothing.
    const QScopedValueRollback<bool> quiet(m_loaded, false);
    const int index = levelIndexById(n_command->getUid());
    if (index >= 0)
        ui->cbLevel->removeItem(index);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Edits and language

void wParameterArea::on_leName_textChanged(const QString &)
{
    if (m_loaded)
        emit changeDataWidget();
}

void wParameterArea::on_leValue_textChanged(const QString &)
{
    if (m_loaded)
        emit changeDataWidget();
}

void wParameterArea::on_teDescription_textChanged()
{
    m_descriptionField->keep();
    if (m_loaded)
        emit changeDataWidget();
}

void wParameterArea::retranslateUI()
{
    // The old value is restored at the end, not plain true, so that a form not yet loaded stays
    // silent.
    const bool loaded = m_loaded;
    m_loaded = false;
    // The form's own title is the class's placeholder; the editor's title is the name.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    setWindowTitle(title);
    changeLanguage();
    m_loaded = loaded;
}

void wParameterArea::changeLanguage()
{
    // Refilling passes through the number entry, which would clear a text value: the type
    // itself does not change here.
    const int typeIndex = ui->cbDataType->currentIndex();
    {
        const QSignalBlocker blocker(ui->cbDataType);
        generateTypesCB();
        // Restored by index, since the titles themselves may have changed with the language.
        ui->cbDataType->setCurrentIndex(typeIndex);
    }
    setTableHeaders();
    const int base = InterfaceLanguage::Instance()->getParameterBeginKey();
    ui->lbRules->setText(interfaceText(base + m_rulesTextOffset));
    ui->lbConstraints->setText(interfaceText(base + m_constraintsTextOffset));
}

void wParameterArea::setTitleFromName(const QString &n_name)
{
    setWindowTitle(cutText(n_name, TITLE_TEXT_LIMIT));
}

// ---------------------------------------------------------------------------------------------
// Saving

void wParameterArea::reportError(const QString &n_text)
{
    if (m_colleague) {
        // The message lives only for this call, so its receiver must take what it needs before
        // returning. It carries the parameter's id, which is empty for a parameter not yet saved.
        MessageItem message(MESSAGE_ERROR, m_parameterId, n_text);
        m_colleague->sendError(&message);
        return;
    }
    UserMessageBox::show(this, QMessageBox::Critical,
        ErrorDictionary::Instance()->getErrorById(m_errorBeginKey + m_errorTitleOffset), n_text);
}

// Until the user chooses a type, a parameter of a type the chooser does not offer keeps its
// type and default; a new parameter takes what the form holds.
bool wParameterArea::writesTypeAndDefault(const QSharedPointer<ParameterModel> &n_parameter) const
{
    if (m_parameterId.isEmpty() || m_typeChosen || !n_parameter)
        return true;
    // For example, a stored QVariant::Bool with no type chosen gives false, and a save then leaves
    // type and default as they are; choosing a type gives true above.
    const QVariant::Type stored = n_parameter->getValueType();
    return stored == QVariant::Double || stored == QVariant::String;
}

// The field lets an unfinished number through ("-", "1e", "1e+", one too big to hold): a save
// would have no number to write. Blanks alone are no number either: they remove the default.
bool wParameterArea::hasUnreadableNumber(const QSharedPointer<ParameterModel> &n_parameter) const
{
    const QString text = ui->leValue->text();
    double number = 0;
    // This applies only where the save would write the default; a parameter whose type is kept is
    // judged by wouldDropTypedValue instead, so at most one of the two holds.
    return writesTypeAndDefault(n_parameter) && chosenValueType() == QVariant::Double
        && !text.trimmed().isEmpty() && !NumberNotationValidator::read(text, number);
}

// The field of a parameter kept at a type the chooser does not offer is loaded empty: a text in
// it was typed, and the save would leave it out.
bool wParameterArea::wouldDropTypedValue(const QSharedPointer<ParameterModel> &n_parameter) const
{
    // The text is not trimmed: even a single blank counts as typed.
    return !writesTypeAndDefault(n_parameter) && !ui->leValue->text().isEmpty();
}

void wParameterArea::writeTypeAndDefault(QSharedPointer<ParameterModel> n_parameter)
{
    if (!writesTypeAndDefault(n_parameter))
        return;
    const QVariant::Type chosen = chosenValueType();
    n_parameter->setValueType(chosen);
    // Text is stored exactly as entered, blanks and the empty string included; removing the
    // default altogether is done only for numbers.
    if (chosen == QVariant::String)
        n_parameter->setDefaultValue(ui->leValue->text());
    else
        writeNumberDefault(n_parameter);
}

// The save has read the text as a number already, unless it holds nothing but blanks: then the
// default goes.
void wParameterArea::writeNumberDefault(QSharedPointer<ParameterModel> n_parameter)
{
    double number = 0;
    if (NumberNotationValidator::read(ui->leValue->text(), number))
        n_parameter->setDefaultValue(number);
    else
        n_parameter->resetDefaultValue();
}

// Returns false, before the parameter is written, when there is no root class, the name is blank
// or taken, the number cannot be read, or a typed value would be lost. Without a root class it
// does so without a message; the other cases report an error.
bool wParameterArea::save()
{
    if (!m_rootClass)
        return false;
    // Done before the checks, so that errors of an earlier attempt go and those of this one stay.
    if (m_colleague && m_clearErrors)
        m_colleague->clearError();

    const QString name = ui->leName->text();
    if (name.trimmed().isEmpty()) {
        reportError(
            ErrorDictionary::Instance()->getErrorById(m_errorBeginKey + m_errorEmptyNameOffset));
        return false;
    }
    // The name must be free among the parameters of the class that will own the parameter.
    const QSharedPointer<SelkoClass> target = classById(m_chosenClassId);
    for (const QSharedPointer<ParameterModel> &other : target->getOwnParametersSet()) {
        // Surrounding blanks do not make a name different: " a" clashes with "a". The parameter's
        // own id is left out, or saving it under an unchanged name would be refused.
        if (other->getShortName().trimmed() == name.trimmed() && other->getId() != m_parameterId) {
            const ErrorDictionary *errors = ErrorDictionary::Instance();
            reportError(errors->getErrorById(errors->getSelkoIntegrityBeginKey()
                + IntegrityMsg::MSG_CODE_PARAMETER_WITH_SAME_SHORTNAME));
            return false;
        }
    }
    // Looked up in the present owner, as the move to the chosen class has not happened yet. Null
    // marks a new parameter, for which the checks below assume that type and default will be
    // written.
    const QSharedPointer<ParameterModel> edited = m_parameterId.isEmpty()
        ? nullptr
        : classById(m_ownerClassId)->getParameter(m_parameterId);
    if (hasUnreadableNumber(edited)) {
        reportError(
            ErrorDictionary::Instance()->getErrorById(m_errorBeginKey + m_errorNotNumberOffset));
        return false;
    }
    if (wouldDropTypedValue(edited)) {
        reportError(
            ErrorDictionary::Instance()->getErrorById(m_errorBeginKey + m_errorChooseTypeOffset));
        return false;
    }

    if (m_parameterId.isEmpty()) {
        const QSharedPointer<ParameterModel> parameter = QSharedPointer<ParameterModel>::create();
        parameter->setId(uidgenerators::genUid());
        writeTypeAndDefault(parameter);
        parameter->setShortName(name);
        parameter->setDescription(m_descriptionField->text());
        // The class receives the parameter complete. The id is kept only afterwards, so if the
        // addition throws, the form still counts as new and a later save starts again.
        target->addParameter(parameter);
        m_parameterId = parameter->getId();
        // From the first save on, changes in the form are reported as edits.
        m_loaded = true;
        m_ownerClassId = target->getId();
    } else {
        // Moved first: a move the model refuses leaves the parameter untouched.
        setParameterParent(edited);
        writeTypeAndDefault(edited);
        edited->setShortName(name);
        edited->setDescription(m_descriptionField->text());
    }
    setTitleFromName(name);
    return true;
}

void wParameterArea::setParameterParent(QSharedPointer<ParameterModel> n_parameter)
{
    if (m_chosenClassId == m_ownerClassId)
        return;
    const QSharedPointer<SelkoClass> current = n_parameter->getParent();
    current->changeParent(n_parameter, classById(m_chosenClassId));
    // Reached only when the model has accepted the move; after an exception the owner still names
    // the old class, where the parameter remains.
    m_ownerClassId = m_chosenClassId;
}

// ---------------------------------------------------------------------------------------------
// Generated constraints

wParameterArea::ConstraintBuilderRunner &wParameterArea::constraintBuilderRunner()
{
    // Created on first use and shared by all editors; returning a reference lets the setter
    // replace it.
    static ConstraintBuilderRunner runner;
    return runner;
}

void wParameterArea::setConstraintBuilderRunner(ConstraintBuilderRunner n_runner)
{
    constraintBuilderRunner() = std::move(n_runner);
}

// A runner that has been set stands in for showing the dialog, and its result is read like that of
// exec; without one the dialog opens modally.
int wParameterArea::runConstraintBuilder(dBaseConstraintInParameter &n_builder)
{
    if (constraintBuilderRunner())
        return constraintBuilderRunner()(n_builder);
    return n_builder.exec();
}

void wParameterArea::on_btnAddConstraint_clicked()
{
    // No exception may leave a slot into Qt's event loop, so whatever the model throws ends here
    // as a reported error.
    try {
        const QVariant::Type type = chosenValueType();
        dBaseConstraintInParameter builder(type);
        builder.setParameterName(VALUE_NAME);
        if (runConstraintBuilder(builder) != QDialog::Accepted)
            return;
        // Checked after the dialog rather than before, because the model can change while the
        // dialog runs its own event loop. A parameter that was never saved has no model object to
        // link to.
        if (!m_rootClass || m_parameterId.isEmpty()
            || !m_rootClass->parametersContains(m_parameterId))
            return;
        addGeneratedConstraint(builder.getConstraintBody(), type);
    } catch (const ExceptionSelko &error) {
        const QString text = ErrorDictionary::Instance()->getErrorById(error.getExceptionId());
        // The dictionary's text comes first; the exception's own description serves when there is
        // none for its id.
        reportError(text.isEmpty() ? error.getDescription() : text);
    } catch (...) {
        reportError(
            ErrorDictionary::Instance()->getErrorById(m_errorBeginKey + ERROR_UNCAUGHT_OFFSET));
    }
}

// The pair is added whole or not at all: a refusal of the model takes back what was added.
void wParameterArea::addGeneratedConstraint(const QString &n_body, QVariant::Type n_type)
{
    const QSharedPointer<ParameterModel> parameter = m_rootClass->getParameterPtr(m_parameterId);
    // The body was built for the type shown in the chooser, while the model may still hold the
    // stored one. With text chosen but not saved over a number, the two differ, and nothing is
    // added.
    if (!ParameterVertexValue::isSameValue(n_type, parameter->getValueType())) {
        reportError(ErrorDictionary::Instance()->getErrorById(ERROR_TYPES_MISMATCH_KEY));
        return;
    }
    const QString name = ui->leName->text();
    const QString relationId = uidgenerators::genUid();
    const auto relation = QSharedPointer<RelationModel>::create(relationId, n_body, nullptr);
    relation->setDescription(QStringLiteral("Generate relation"));
    // The fresh id at the end keeps names apart when one parameter gets several generated
    // constraints: "gen_price_" is followed by a different id each time.
    relation->setShortName(QStringLiteral("gen_") + name + QLatin1Char('_') + relationId);
    relation->addInputParametersTypes({ { VALUE_NAME, n_type } });
    relation->addOutputParametersTypes({ { FLAG_NAME, QVariant::String } });
    relation->setRelationType(RelationModel::RELATION_CONSTR);

    const QString constraintId = uidgenerators::genUid();
    // Created without an owning class; the rollback below uses this to see whether the constraint
    // was taken in.
    const auto constraint
        = QSharedPointer<ConstraintModel>::create(constraintId, QSharedPointer<SelkoClass>());
    constraint->setDescription(QStringLiteral("Generate constraint"));
    constraint->setShortName(QStringLiteral("gen_") + name + QLatin1Char('_') + constraintId);

    try {
        // Both elements are in the model before the edge joins them, and the parameter is bound to
        // the constraint last.
        m_rootClass->addRelationPtr(relation);
        m_rootClass->addConstraint(constraint);
        m_rootClass->addEdge(constraint, relation);
        constraint->addInputParameter(VALUE_NAME, parameter);
    } catch (...) {
        // Any of the four steps may have thrown, so each part is removed only if it is there. The
        // constraint goes before the relation that it is joined to.
        const QSharedPointer<SelkoClass> owner = constraint->getParent();
        if (!owner.isNull())
            owner->deleteConstraintFromClass(constraint, true);
        if (m_rootClass->isRelationExist(relationId))
            m_rootClass->deleteRelationPtr(relation);
        // Passed on to the slot, which shows the reason to the user.
        throw;
    }

    if (m_colleague)
        m_colleague->createConstraint();
    appendRow(
        ui->twLinkConstraint, constraintId, constraint->getShortName(), relation->getShortName());
    // Sent before the save, because the model has changed already, even if the form's own fields
    // are then refused.
    emit addedToModel();
    if (save())
        emit savedItself();
}
