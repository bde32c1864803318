/*
 * Edits one rule or constraint by pairing the variables of its relation with parameters of the
 * model. The relation supplies variable names and types, the bindings hold the chosen parameters
 * under those names, and the two tables are redrawn from both. setData has to come first; then
 * setParent starts a new element from a relation, or setEditData loads an existing one. Button
 * clicks find their row through the signal's sender and change the bindings in memory, and save
 * validates them before writing to the model. Change signals stay silent until an element has been
 * loaded or saved.
 */
#include "wRuleArea.h"

#include "CommandItem.h"
#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "LunorLogging.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/IconCache.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "PrimitiveWidgets/PlainTextLengthLimit.h"
#include "RelationModel.h"
#include "RuleColleague.h"
#include "RuleModel.h"
#include "RuleWidgets/dChooseParamRule.h"
#include "SelkoClass.h"
#include "editorsupport.h"
#include "ui_wRuleArea.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUuid>

#include <algorithm>

namespace {

// These positions must match the order of the headers list in changeLanguage, which also sets the
// number of columns.
enum Column { NAME_COLUMN = 0, PARAMETER_COLUMN = 1, CHOOSE_COLUMN = 2, CLEAN_COLUMN = 3 };

const int BUTTON_COLUMN_WIDTH = 30;

// Rows and links follow the variables' names in alphabetical order.
template <class Hash> QStringList sortedNames(const Hash &n_byName)
{
    // QHash hands out its keys in no particular order, so they are sorted to keep rows stable
    // between refills. QString's comparison goes by character code: "B" comes before "a".
    QStringList names = n_byName.keys();
    std::sort(names.begin(), names.end());
    return names;
}

// Links the chosen parameters the element does not link yet under their variable names;
// links to other parameters are replaced and links left alone where nothing changed.
template <class Element>
void linkBindings(Element &n_element, const wRuleArea::Bindings &n_chosen,
    const wRuleArea::Bindings &n_linked,
    void (Element::*n_add)(const QString &, QSharedPointer<ParameterModel>),
    void (Element::*n_replace)(const QString &, QSharedPointer<ParameterModel>))
{
    // With x→P1 and y→P2 linked, and x→P1, y→P3 and z→P4 chosen, x is skipped, y is replaced and z
    // is added. A name that is linked but not chosen is not unlinked here.
    for (const QString &name : sortedNames(n_chosen)) {
        const QSharedPointer<ParameterModel> parameter = n_chosen.value(name);
        if (!parameter || n_linked.value(name) == parameter)
            continue;
        // The test is for the name and not for its value, so a name still linked to an empty
        // pointer is replaced and not added a second time.
        if (n_linked.contains(name))
            (n_element.*n_replace)(name, parameter);
        else
            (n_element.*n_add)(name, parameter);
    }
}

}

// The chooser is shared by all editors of this class, not kept per widget, so setting it changes
// what the choose buttons do in editors that are already open.
void wRuleArea::setParameterChooser(ParameterChooser n_chooser)
{
    parameterChooser() = std::move(n_chooser);
}

wRuleArea::ParameterChooser &wRuleArea::parameterChooser()
{
    // A function-local static is built at the first call, so it is ready however early a chooser
    // is set. It starts empty, which makes runParameterChooser open the dialog.
    static ParameterChooser chooser;
    return chooser;
}

// Uses the chooser that was set, if there is one, and the modal dialog otherwise. A cancelled
// dialog gives an empty id, which choose takes as "leave the binding as it is".
QString wRuleArea::runParameterChooser(
    QWidget *n_parent, SelkoClass *n_class, QVariant::Type n_type, const QString &n_currentId)
{
    if (parameterChooser())
        return parameterChooser()(n_parent, n_class, n_type, n_currentId);

    dChooseParamRule chooser(n_parent);
    chooser.setData(n_class);
    chooser.setFilterType(n_type);
    if (!n_currentId.isEmpty()) {
        QString current = n_currentId;
        chooser.setCurrentParameter(current);
    }
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    return chooser.getChooseId();
}

// The order matters: setupUi creates the fields that the two length limits wrap, and both text
// bases must be read before changeLanguage adds its offsets to them.
wRuleArea::wRuleArea(QWidget *n_parent)
    : QWidget(n_parent)
    , m_ui(std::make_unique<Ui_wRuleArea>())
{
    m_ui->setupUi(this);
    m_ruleTextBase = InterfaceLanguage::Instance()->getRuleBeginKey();
    m_ideErrorBase = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    m_nameField = new LineLengthLimit(m_ui->leTitle, m_nameLimit);
    m_descriptionField = new PlainTextLengthLimit(m_ui->teDescription, m_descriptionLimit);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/rule.png")));
    changeLanguage();
}

// Defined here and not in the header because unique_ptr needs the complete Ui_wRuleArea to delete
// it, and the header only declares that class.
wRuleArea::~wRuleArea() = default;

// Keeps a plain pointer that this widget does not delete. setParent and setEditData return early
// without it, and save refuses.
void wRuleArea::setData(SelkoClass *n_class)
{
    m_class = n_class;
}

void wRuleArea::setColleague(BaseColleague *n_colleague)
{
    // A colleague of another kind, or null, leaves m_colleague null, so code using it has to allow
    // for that.
    m_colleague = dynamic_cast<RuleColleague *>(n_colleague);
    if (m_colleague)
        m_colleague->setRuleWidget(this);
}

RuleColleague *wRuleArea::getColleague() const
{
    return m_colleague;
}

QString wRuleArea::getUid() const
{
    return m_uid;
}

QString wRuleArea::getParent() const
{
    return m_parentUid;
}

QString wRuleArea::getShortName() const
{
    return m_savedName;
}

void wRuleArea::errorMessageOnOff(bool n_on)
{
    m_clearErrors = n_on;
}

// Starts a new element: m_uid stays empty, which is how save recognises one. The id is kept even
// when the relation is not found, but then m_relation and the tables stay as they were.
void wRuleArea::setParent(const QString &n_relationId)
{
    m_parentUid = n_relationId;
    if (!m_class)
        return;
    const QSharedPointer<RelationModel> relation = m_class->getRelationsHash().value(n_relationId);
    if (!relation)
        return;
    useRelation(relation);
    if (isConstraintRelation()) {
        setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/constraint.png")));
        hideOutputs();
    }
}

// Loads from the class given to setData; the first argument is ignored. An id that is neither a
// rule nor a constraint fills nothing, yet change reporting is still switched on at the end.
void wRuleArea::setEditData(SelkoClass *, const QString &n_id)
{
    m_uid = n_id;
    if (!m_class)
        return;
    // Copies only links whose parameter pointer is set. A dropped variable still gets its row,
    // since rows come from the relation's types, and it shows as unbound.
    const auto liveOnly = [](const Bindings &n_links) {
        Bindings live;
        for (auto it = n_links.cbegin(); it != n_links.cend(); ++it) {
            if (it.value())
                live.insert(it.key(), it.value());
        }
        return live;
    };
    if (m_class->rulesContains(n_id)) {
        const QSharedPointer<RuleModel> rule = m_class->getRule(n_id);
        if (!rule)
            return;
        setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/rule.png")));
        // An element without a short name shows its description as the title, while m_savedName
        // keeps the empty stored name. getShortName and the title field can therefore differ until
        // the next save.
        m_nameField->setText(
            rule->getShortName().isEmpty() ? rule->getDescription() : rule->getShortName());
        m_descriptionField->setText(rule->getDescription());
        m_savedName = rule->getShortName();
        setWindowTitle(editorsupport::windowTitle(m_ui->leTitle->text()));
        // The bindings must be in place before useRelation, which draws the tables from them; the
        // other way round the parameter fields would come up blank.
        m_inputBindings = liveOnly(rule->getInputParameters());
        m_outputBindings = liveOnly(rule->getOutputParameters());
        // The element holds its relation weakly, so the relation may be gone by now. Then
        // m_relation is not set here and the tables are not filled.
        const QSharedPointer<RelationModel> relation = rule->m_relation.toStrongRef();
        if (relation)
            useRelation(relation);
    } else if (m_class->constraintsContains(n_id)) {
        const QSharedPointer<ConstraintModel> constraint = m_class->getConstraint(n_id);
        if (!constraint)
            return;
        setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/constraint.png")));
        m_nameField->setText(constraint->getShortName().isEmpty() ? constraint->getDescription()
                                                                  : constraint->getShortName());
        m_descriptionField->setText(constraint->getDescription());
        m_savedName = constraint->getShortName();
        setWindowTitle(editorsupport::windowTitle(m_ui->leTitle->text()));
        const QSharedPointer<RelationModel> relation = constraint->m_relation.toStrongRef();
        if (relation) {
            m_inputBindings = liveOnly(constraint->getInputParameters());
            useRelation(relation);
        }
        hideOutputs();
    }
    // Raised last, so that on a first load the texts set above do not count as the user's changes.
    m_reportChanges = true;
}

// Answers false when the class or the relation is missing or validation fails; an exception from
// the model is passed on to the caller. The saved name and window title change only after the
// write succeeded.
bool wRuleArea::save()
{
    if (!m_class)
        return false;
    // Without a relation this is false, so the form is checked as a rule and its errors are
    // reported before the missing relation ends the save.
    const bool isConstraint = isConstraintRelation();
    if (!validate(isConstraint))
        return false;
    // An element is a binding of a relation: without one there is nothing to write.
    if (!m_relation)
        return false;
    const bool isNew = m_uid.isEmpty();
    // The id is needed before writing, because saveRule and saveConstraint look the element up by
    // it and create it under it.
    if (isNew)
        m_uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        if (isConstraint)
            saveConstraint();
        else
            saveRule();
    } catch (...) {
        // An id left behind would make the next attempt treat the element as an existing one, so a
        // failed first save gives it up.
        if (isNew)
            m_uid.clear();
        throw;
    }
    m_savedName = m_ui->leTitle->text();
    setWindowTitle(editorsupport::windowTitle(m_savedName));
    m_reportChanges = true;
    return true;
}

// Goes through all checks and does not stop at the first failure, so the user sees the problems
// together. Two unbound inputs report the same text twice. For a constraint the outputs are not
// looked at.
bool wRuleArea::validate(bool n_isConstraint)
{
    if (m_colleague && m_clearErrors)
        m_colleague->clearError();
    ErrorDictionary *errors = ErrorDictionary::Instance();
    const QString noInputs = errors->getTextById(m_ideErrorBase + m_noInputsOffset);
    const QString noOutputs = errors->getTextById(m_ideErrorBase + m_noOutputsOffset);
    bool valid = true;
    if (m_ui->leTitle->text().isEmpty()) {
        reportError(errors->getTextById(m_ideErrorBase + m_emptyNameOffset));
        valid = false;
    }
    // Every variable of the relation needs a parameter of the model.
    const QStringList inputs = sortedNames(m_inputTypes);
    for (const QString &name : inputs) {
        if (!isBound(m_inputBindings.value(name))) {
            reportError(noInputs);
            valid = false;
        }
    }
    if (n_isConstraint) {
        if (m_inputTypes.isEmpty()) {
            reportError(noInputs);
            valid = false;
        }
        return valid;
    }
    const QStringList outputs = sortedNames(m_outputTypes);
    for (const QString &name : outputs) {
        if (!isBound(m_outputBindings.value(name))) {
            reportError(noOutputs);
            valid = false;
        }
    }
    // The loops above find nothing to report when a relation has no variables on one side, so an
    // empty side is an error of its own.
    if (m_inputTypes.isEmpty()) {
        reportError(noInputs);
        valid = false;
    }
    if (m_outputTypes.isEmpty()) {
        reportError(noOutputs);
        valid = false;
    }
    return valid;
}

void wRuleArea::setRelation(QString n_text)
{
    m_ui->leRelation->setText(n_text);
}

void wRuleArea::setInputParameters(VariableTypes n_types)
{
    m_inputTypes = n_types;
    recreateInputParameter();
}

void wRuleArea::setOutputParameters(VariableTypes n_types)
{
    m_outputTypes = n_types;
    recreateOutputParameter();
}

void wRuleArea::recreateInputParameter()
{
    fillTable(m_ui->twInputParams, m_inputTypes, m_inputBindings, true);
}

void wRuleArea::recreateOutputParameter()
{
    fillTable(m_ui->twOutputParams, m_outputTypes, m_outputBindings, false);
}

// Clears only the text shown in the table. The binding is untouched, so the caller has to reset
// it, as deleteItem does; the overload taking a bool is the slot that changes both.
void wRuleArea::cleanInputParameter(const QString &n_name)
{
    cleanRows(m_ui->twInputParams, n_name);
}

void wRuleArea::cleanOutputParameter(const QString &n_name)
{
    cleanRows(m_ui->twOutputParams, n_name);
}

// Works only while a slot runs for a click on one of the buttons, since sender() is null
// otherwise. Answers -1 when there is no sender or it is not a button of n_table.
int wRuleArea::getIndexChooseButton(QTableWidget *n_table) const
{
    QObject *button = sender();
    if (!button)
        return -1;
    for (int row = 0; row < n_table->rowCount(); ++row) {
        if (n_table->cellWidget(row, CHOOSE_COLUMN) == button
            || n_table->cellWidget(row, CLEAN_COLUMN) == button)
            return row;
    }
    return -1;
}

bool wRuleArea::createItem(CommandItem *)
{
    qCDebug(lcProject, "метод wRuleArea::createItem не реализован");
    return false;
}

// False means only that no class is set; commands that do not concern this element answer true. A
// parameter command redraws both tables, which picks up a changed parameter name, and leaves the
// bindings alone.
bool wRuleArea::updateItem(CommandItem *n_command)
{
    if (!m_class)
        return false;
    if (!n_command)
        return true;
    if (n_command->getTypeWorkSpace() == WORKSPACE_PARAMETER) {
        recreateInputParameter();
        recreateOutputParameter();
        return true;
    }
    if (n_command->getTypeWorkSpace() != WORKSPACE_RELATION || !m_relation)
        return true;
    const QString id = n_command->getUid();
    if (id != m_relation->getId())
        return true;
    // If the relation has left the class, the last known types and bindings are kept and the
    // tables are simply redrawn from them.
    if (m_class->relationsContains(id)) {
        setRelation(m_relation->getShortName().isEmpty() ? m_relation->getCode()
                                                         : m_relation->getShortName());
        m_inputTypes = m_relation->getInputParametersTypes();
        m_outputTypes = m_relation->getOutputParametersTypes();
        // Bindings follow the relation's variables: vanished ones go, new ones start unbound.
        const auto follow = [](const VariableTypes &n_types, Bindings &n_bindings) {
            // keys() returns a separate list, so removing entries inside the loop does not disturb
            // it. With variables a and b, and bindings a→P and c→Q, c is removed, a keeps P and b
            // is added empty.
            for (const QString &name : n_bindings.keys()) {
                if (!n_types.contains(name))
                    n_bindings.remove(name);
            }
            for (auto it = n_types.cbegin(); it != n_types.cend(); ++it) {
                if (!n_bindings.contains(it.key()))
                    n_bindings.insert(it.key(), QSharedPointer<ParameterModel>());
            }
        };
        follow(m_inputTypes, m_inputBindings);
        follow(m_outputTypes, m_outputBindings);
    }
    recreateInputParameter();
    recreateOutputParameter();
    return true;
}

bool wRuleArea::deleteItem(CommandItem *n_command)
{
    if (!m_class)
        return false;
    if (!n_command || n_command->getTypeWorkSpace() != WORKSPACE_PARAMETER)
        return true;
    const QString id = n_command->getUid();
    // The search goes on after a match, because one parameter may be bound to several variables.
    // The pointer is emptied in place and the key stays, so the iterator remains valid and
    // validate then reports the variable as unbound.
    const auto forget = [this, &id](Bindings &n_bindings, bool n_input) {
        for (auto it = n_bindings.begin(); it != n_bindings.end(); ++it) {
            if (!it.value() || it.value()->getId() != id)
                continue;
            if (n_input)
                cleanInputParameter(it.key());
            else
                cleanOutputParameter(it.key());
            it.value().clear();
        }
    };
    forget(m_inputBindings, true);
    forget(m_outputBindings, false);
    return true;
}

void wRuleArea::changeLanguage()
{
    // The flag is saved and put back, not simply set to true, so an editor that was not reporting
    // yet does not start to, and the nested call from retranslateUI leaves reporting off.
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const QStringList headers { texts->getTextById(
                                    texts->getBaseInterfaceBeginKey() + m_nameLabelKey),
        texts->getTextById(m_ruleTextBase + m_parameterHeaderOffset), QStringLiteral(" "),
        QStringLiteral(" ") };
    for (QTableWidget *table : { m_ui->twInputParams, m_ui->twOutputParams }) {
        // The columns must exist before the parameter column can be told to stretch, so the count
        // is set first, from the four headers.
        table->setColumnCount(headers.size());
        table->setHorizontalHeaderLabels(headers);
        table->horizontalHeader()->setSectionResizeMode(PARAMETER_COLUMN, QHeaderView::Stretch);
    }
    m_ui->lbInputParams->setText(texts->getTextById(m_ruleTextBase + m_inputLabelOffset));
    m_ui->lbOutputParams->setText(texts->getTextById(m_ruleTextBase + m_outputLabelOffset));
    m_ui->lbRelation->setText(texts->getTextById(m_ruleTextBase + m_relationLabelOffset));
    m_ui->lbTitle->setText(texts->getTextById(texts->getBaseInterfaceBeginKey() + m_nameLabelKey));
    m_reportChanges = reporting;
}

void wRuleArea::retranslateUI()
{
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    m_ui->retranslateUi(this);
    // Has to follow retranslateUi, which writes the form's own texts and would otherwise overwrite
    // the labels set here.
    changeLanguage();
    m_reportChanges = reporting;
}

void wRuleArea::chooseInputParameter(bool)
{
    choose(m_ui->twInputParams, m_inputTypes, m_inputBindings);
}

void wRuleArea::chooseOutputParameter(bool)
{
    choose(m_ui->twOutputParams, m_outputTypes, m_outputBindings);
}

void wRuleArea::on_teDescription_textChanged()
{
    // The length limit acts on the text before the change is announced, so listeners meet the text
    // after it.
    m_descriptionField->keep();
    emitChange();
}

void wRuleArea::cleanInputParameter(bool)
{
    clean(m_ui->twInputParams, m_inputBindings);
}

void wRuleArea::cleanOutputParameter(bool)
{
    clean(m_ui->twOutputParams, m_outputBindings);
}

void wRuleArea::on_leTitle_textChanged(QString)
{
    emitChange();
}

// Decides between rule and constraint everywhere in saving. It is false without a relation, so
// callers that need one must test m_relation themselves.
bool wRuleArea::isConstraintRelation() const
{
    return m_relation && m_relation->getRelationType() == RelationModel::RELATION_CONSTR;
}

// Takes over the relation's name and variable types and redraws both tables, but does not touch
// the bindings; callers load those first. For a constraint the output table is filled too and
// merely hidden.
void wRuleArea::useRelation(const QSharedPointer<RelationModel> &n_relation)
{
    m_relation = n_relation;
    setRelation(
        n_relation->getShortName().isEmpty() ? n_relation->getCode() : n_relation->getShortName());
    setInputParameters(n_relation->getInputParametersTypes());
    setOutputParameters(n_relation->getOutputParametersTypes());
}

// One row per variable of the relation, in name order, showing the parameter bound to it.
void wRuleArea::fillTable(
    QTableWidget *n_table, const VariableTypes &n_types, const Bindings &n_bindings, bool n_input)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    // Dropping all rows also deletes their cell widgets, so pointers to old fields or buttons must
    // not be kept across a refill.
    n_table->setRowCount(0);
    const QStringList names = sortedNames(n_types);
    for (const QString &name : names) {
        const int row = n_table->rowCount();
        n_table->insertRow(row);
        // This text is more than a label: choose, clean and cleanRows read it back as the key into
        // the types and bindings.
        n_table->setItem(row, NAME_COLUMN, new QTableWidgetItem(name));

        auto *parameterField = new QLineEdit(n_table);
        parameterField->setReadOnly(true);
        const QSharedPointer<ParameterModel> parameter = n_bindings.value(name);
        if (parameter)
            parameterField->setText(parameter->getShortName());
        n_table->setCellWidget(row, PARAMETER_COLUMN, parameterField);

        auto *chooseButton = new QPushButton(QStringLiteral("..."), n_table);
        chooseButton->setToolTip(texts->getTextById(m_ruleTextBase + m_chooseToolTipOffset));
        n_table->setCellWidget(row, CHOOSE_COLUMN, chooseButton);

        auto *cleanButton = new QPushButton(
            IconCache::icon(QStringLiteral(":/prog/Images/24x24/clear.png")), QString(), n_table);
        cleanButton->setToolTip(texts->getTextById(m_ruleTextBase + m_cleanToolTipOffset));
        n_table->setCellWidget(row, CLEAN_COLUMN, cleanButton);

        if (n_input) {
            connect(chooseButton, &QPushButton::clicked, this, &wRuleArea::chooseInputParameter);
            // cleanInputParameter also has an overload taking a name, so the slot has to be picked
            // by its argument type.
            connect(cleanButton, &QPushButton::clicked, this,
                qOverload<bool>(&wRuleArea::cleanInputParameter));
        } else {
            connect(chooseButton, &QPushButton::clicked, this, &wRuleArea::chooseOutputParameter);
            connect(cleanButton, &QPushButton::clicked, this,
                qOverload<bool>(&wRuleArea::cleanOutputParameter));
        }
    }
    // The header allows no section smaller than its minimum, so the minimum is brought to the
    // button width before the two columns are set to it.
    n_table->horizontalHeader()->setMinimumSectionSize(BUTTON_COLUMN_WIDTH);
    for (int column : { CHOOSE_COLUMN, CLEAN_COLUMN }) {
        n_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        n_table->setColumnWidth(column, BUTTON_COLUMN_WIDTH);
    }
}

void wRuleArea::choose(QTableWidget *n_table, const VariableTypes &n_types, Bindings &n_bindings)
{
    // A row of -1 means the call did not come from a button of this table, and then nothing is
    // opened or changed.
    const int row = getIndexChooseButton(n_table);
    if (row < 0 || !m_class)
        return;
    const QString name = n_table->item(row, NAME_COLUMN)->text();
    const QSharedPointer<ParameterModel> current = n_bindings.value(name);
    QString chosenId;
    try {
        chosenId = runParameterChooser(
            this, m_class, n_types.value(name), current ? current->getId() : QString());
    } catch (const ExceptionSelko &error) {
        editorsupport::showError(this, error);
        return;
    }
    // A cancelled choice and an id the class does not hold both end here, with the old binding and
    // its text intact.
    if (chosenId.isEmpty() || !m_class->parametersContains(chosenId))
        return;
    const QSharedPointer<ParameterModel> chosen = m_class->getParameter(chosenId);
    if (!chosen)
        return;
    auto *field = qobject_cast<QLineEdit *>(n_table->cellWidget(row, PARAMETER_COLUMN));
    if (field)
        field->setText(chosen->getShortName());
    // The binding changes only in memory; the model is written by save. emitChange may stay
    // silent, but dialogResultTaken is sent regardless of m_reportChanges.
    n_bindings.insert(name, chosen);
    emitChange();
    emit dialogResultTaken();
}

void wRuleArea::clean(QTableWidget *n_table, Bindings &n_bindings)
{
    const int row = getIndexChooseButton(n_table);
    if (row < 0)
        return;
    const QString name = n_table->item(row, NAME_COLUMN)->text();
    // Stores an empty pointer under the name and does not remove the entry. For validate both read
    // as unbound, so the form cannot be saved until a parameter is chosen again.
    n_bindings.insert(name, QSharedPointer<ParameterModel>());
    auto *field = qobject_cast<QLineEdit *>(n_table->cellWidget(row, PARAMETER_COLUMN));
    if (field)
        field->clear();
    emitChange();
}

void wRuleArea::cleanRows(QTableWidget *n_table, const QString &n_name)
{
    for (int row = 0; row < n_table->rowCount(); ++row) {
        if (n_table->item(row, NAME_COLUMN)->text() != n_name)
            continue;
        auto *field = qobject_cast<QLineEdit *>(n_table->cellWidget(row, PARAMETER_COLUMN));
        if (field)
            field->clear();
    }
}

// A parameter counts only while the model still holds that very object.
bool wRuleArea::isBound(const QSharedPointer<ParameterModel> &n_parameter) const
{
    // Comparing the pointers matters as well as the id: a parameter deleted and created again
    // under the same id is a different object, and the old binding to it no longer counts.
    return n_parameter && m_class && m_class->parametersContains(n_parameter->getId())
        && m_class->getParameter(n_parameter->getId()) == n_parameter;
}

// Nothing in this class shows the two widgets again, so an editor turned into a constraint's stays
// one.
void wRuleArea::hideOutputs()
{
    m_ui->lbOutputParams->hide();
    m_ui->twOutputParams->hide();
}

// Expects m_uid, m_class and m_relation to be set, which save ensures. The name and description
// are written before a new rule is added to the class, and the parameters are linked after that.
void wRuleArea::saveRule()
{
    const bool exists = m_class->rulesContains(m_uid);
    const QSharedPointer<RuleModel> rule = exists
        ? m_class->getRule(m_uid)
        : QSharedPointer<RuleModel>::create(m_uid, QSharedPointer<SelkoClass>());
    m_class->addEdge(rule, m_relation);
    describe(*rule);
    // What is already linked is read before linking, so that linkBindings can tell additions from
    // replacements. A new rule starts from empty sets and all its links are additions.
    const Bindings linkedInputs = exists ? rule->getInputParameters() : Bindings();
    const Bindings linkedOutputs = exists ? rule->getOutputParameters() : Bindings();
    if (!exists)
        m_class->addRule(rule);
    try {
        linkBindings(*rule, m_inputBindings, linkedInputs, &RuleModel::addInputParameter,
            &RuleModel::replaceInputParameter);
        linkBindings(*rule, m_outputBindings, linkedOutputs, &RuleModel::addOutputParameter,
            &RuleModel::replaceOutputParameter);
    } catch (...) {
        // A new rule that could not be linked leaves the model as it found it.
        if (!exists && rule->getParent())
            rule->getParent()->deleteRuleFromClass(rule, true);
        throw;
    }
}

// Follows the same steps as saveRule but links inputs only, as a constraint has no outputs.
void wRuleArea::saveConstraint()
{
    const bool exists = m_class->constraintsContains(m_uid);
    const QSharedPointer<ConstraintModel> constraint = exists
        ? m_class->getConstraint(m_uid)
        : QSharedPointer<ConstraintModel>::create(m_uid, QSharedPointer<SelkoClass>());
    m_class->addEdge(constraint, m_relation);
    describe(*constraint);
    const Bindings linkedInputs = exists ? constraint->getInputParameters() : Bindings();
    if (!exists)
        m_class->addConstraint(constraint);
    try {
        linkBindings(*constraint, m_inputBindings, linkedInputs,
            &ConstraintModel::addInputParameter, &ConstraintModel::replaceInputParameter);
    } catch (...) {
        // Only a constraint created by this call is taken out again, and only if it has a parent
        // to be removed from. The exception then goes on to save, which gives up the new id.
        if (!exists && constraint->getParent())
            constraint->getParent()->deleteConstraintFromClass(constraint, true);
        throw;
    }
}

void wRuleArea::describe(BaseSelkoObj &n_element) const
{
    n_element.setDescription(m_descriptionField->text());
    n_element.setShortName(m_ui->leTitle->text());
}

void wRuleArea::reportError(const QString &n_text)
{
    editorsupport::reportError(this, m_colleague, m_uid, n_text);
}

void wRuleArea::emitChange()
{
    // The single gate for changeDataWidget: loading and translation keep the flag down so that
    // texts set by code are not announced as edits.
    if (m_reportChanges)
        emit changeDataWidget();
}
