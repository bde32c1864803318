/*
 * Moves a relation between the model and a form, and keeps rules and constraints consistent with
 * its variables. setData() supplies the root class that loading and saving depend on, so it has to
 * come before setEditData() and save(). The name and description are read from the widgets at save
 * time, whereas the body, variable names and types are held in members filled by a load or by an
 * accepted body dialog. save() validates first, then creates a relation if m_uid is empty or
 * updates the one it names. m_reportChanges gates the change signal, so that code filling the
 * widgets is not taken for user edits.
 */
#include "wRelationshipArea.h"

#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "IntegrityMsg.h"
#include "MessageItem.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "PrimitiveWidgets/PlainTextLengthLimit.h"
#include "RelationColleague.h"
#include "RelationWidgets/wChangeRelation.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "editorsupport.h"
#include "ui_wRelationshipArea.h"

#include <QFile>
#include <QIcon>
#include <QUuid>

namespace {

// Every element of the relation loses its bindings of variables that are not named.
template <class Element, class Bindings, class Unbind>
void dropVanishedBindings(const QHash<QString, QSharedPointer<Element>> &n_elements,
    const QSharedPointer<RelationModel> &n_relation, const QStringList &n_names,
    Bindings n_bindings, Unbind n_unbind)
{
    // Elements belonging to another relation are skipped. For an element of this one with bindings
    // a and b, and n_names holding only a, b is unbound and a stays. A renamed variable counts as
    // vanished, because only names are compared.
    for (const QSharedPointer<Element> &element : n_elements) {
        if (element->m_relation.toStrongRef() != n_relation)
            continue;
        // The accessor lambdas return by value, so this is a separate copy of the hash. Unbinding
        // changes the element's own hash while the loop's iterators stay valid.
        const auto bindings = n_bindings(*element);
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it) {
            if (!n_names.contains(it.key()))
                n_unbind(*element, it.key());
        }
    }
}

}

// The runner is shared by all editors of the process, so one that is set stays in force until it
// is replaced or an empty one is passed.
void wRelationshipArea::setBodyDialogRunner(BodyDialogRunner n_runner)
{
    bodyDialogRunner() = std::move(n_runner);
}

wRelationshipArea::BodyDialogRunner &wRelationshipArea::bodyDialogRunner()
{
    // A function-local static is built on first use, so the runner can be set at any time without
    // depending on static initialisation order.
    static BodyDialogRunner runner;
    return runner;
}

bool wRelationshipArea::runBodyDialog(
    QWidget *n_parent, const Body &n_given, const Thesaurus &n_thesaurus, Body &n_accepted)
{
    if (bodyDialogRunner())
        return bodyDialogRunner()(n_parent, n_given, n_thesaurus, n_accepted);

    wChangeRelation dialog(n_parent);
    dialog.setTezaurusHash(n_thesaurus);
    dialog.setRelationship(n_given.kind);
    // With no variable names on either side the dialog keeps its own initial parameters; one
    // non-empty side is enough to pass both.
    if (!n_given.inputNames.isEmpty() || !n_given.outputNames.isEmpty()) {
        dialog.setInputParams(n_given.inputNames, n_given.inputTypes);
        dialog.setOutputParams(n_given.outputNames, n_given.outputTypes);
    }
    dialog.setBody(n_given.text);
    dialog.setOldBody(n_given.text);
    // Acceptance alone is not enough: verify() must hold or check() must return false. check() is
    // asked only when verify() fails, because of the short circuit.
    if (dialog.exec() != QDialog::Accepted || !(dialog.verify() || !dialog.check()))
        return false;
    // The result is filled only past the refusal above, so a cancelled dialog leaves the caller's
    // n_accepted as it was.
    n_accepted.kind = dialog.getRelationType();
    n_accepted.text = dialog.getBody();
    n_accepted.inputNames = dialog.getInputParams();
    n_accepted.inputTypes = dialog.getInputTypes();
    n_accepted.outputNames = dialog.getOutputParams();
    n_accepted.outputTypes = dialog.getOutputTypes();
    return true;
}

wRelationshipArea::wRelationshipArea(QWidget *n_parent)
    : QWidget(n_parent)
    , m_ui(std::make_unique<Ui_wRelationshipArea>())
{
    // Has to run first: the length limits below wrap widgets it creates, and readTezaurus() reads
    // a label it fills.
    m_ui->setupUi(this);
    m_nameField = new LineLengthLimit(m_ui->leName, m_nameLimit);
    m_descriptionField = new PlainTextLengthLimit(m_ui->teDescription, m_descriptionLimit);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/relation.png")));
    m_ui->btnBodyDesigner->setMinimumSize(21, 21);
    m_ideErrorBase = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    changeLanguage();
    readTezaurus();
    m_colleague = nullptr;
    m_clearErrors = true;
}

// Defaulted here and not in the header, because the unique_ptr can delete the form class only
// where its full definition is included.
wRelationshipArea::~wRelationshipArea() = default;

void wRelationshipArea::setData(SelkoClass *n_root)
{
    // A plain pointer that the editor does not delete, so the class has to outlive the editor's
    // use of it.
    m_root = n_root;
}

void wRelationshipArea::setParent(const QString &n_parentId)
{
    m_parentUid = n_parentId;
}

QString wRelationshipArea::getParent() const
{
    return m_parentUid;
}

QString wRelationshipArea::getUid() const
{
    return m_uid;
}

QString wRelationshipArea::getShortName() const
{
    // Changes only on a load or a successful save, so a name still being typed does not show up
    // here.
    return m_savedName;
}

void wRelationshipArea::setColleague(BaseColleague *n_colleague)
{
    // A colleague of another type becomes null, and the code here that uses m_colleague directly
    // tests for that first.
    m_colleague = dynamic_cast<RelationColleague *>(n_colleague);
}

void wRelationshipArea::errorMessageOnOff(bool n_on)
{
    m_clearErrors = n_on;
}

void wRelationshipArea::setEditData(SelkoClass *n_class, const QString &n_id)
{
    if (!m_root || !n_class)
        return;
    m_uid = n_id;
    const QSharedPointer<RelationModel> relation = n_class->getRelationPtr(n_id);
    if (!relation)
        return;
    m_ui->cbRelationType->setEnabled(false);
    m_nameField->setText(relation->getShortName());
    m_body = relation->getCode();
    m_ui->leBodyExpression->setText(m_body);
    m_descriptionField->setText(relation->getDescription());
    m_inputNames = relation->getInputParametersNames();
    m_outputNames = relation->getOutputParametersNames();
    m_inputTypes = relation->getInputParametersTypes();
    m_outputTypes = relation->getOutputParametersTypes();
    m_kind = relation->getRelationType();
    showKind(m_kind);
    m_savedName = relation->getShortName();
    // A relation without a name is titled by its body, so its tab can still be told apart.
    setWindowTitle(editorsupport::windowTitle(m_savedName.isEmpty() ? m_body : m_savedName));
    // Switched on last, so that filling the fields of a freshly built editor does not announce
    // changes.
    m_reportChanges = true;
}

void wRelationshipArea::readTezaurus()
{
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    m_tezaurus.readTezaurus(file);
    // The label's text tells which catalogue is installed.
    m_tezaurusEnglish = m_ui->lbName->text().toLower() == QLatin1String("name");
    m_tezaurusHash = m_tezaurus.getTezaurusByLang(
        m_tezaurusEnglish ? mathTezaurus::LANG_EN : mathTezaurus::LANG_RU);
}

bool wRelationshipArea::validate()
{
    // Failures are gathered and not returned at once, so an empty name and an empty body are both
    // reported in one pass.
    bool valid = true;
    ErrorDictionary *errors = ErrorDictionary::Instance();
    const QString name = m_ui->leName->text();
    if (name.isEmpty()) {
        reportError(errors->getTextById(m_ideErrorBase + m_emptyNameOffset));
        valid = false;
    }
    if (m_body.isEmpty()) {
        reportError(errors->getTextById(m_ideErrorBase + m_emptyBodyOffset));
        valid = false;
    }
    // Without a root class there are no other relations to compare with, so the result rests on
    // the two field checks.
    if (!m_root)
        return valid;
    const QHash<QString, QSharedPointer<RelationModel>> relations = m_root->getRelationsHash();
    for (const QSharedPointer<RelationModel> &relation : relations) {
        // The relation's own id is skipped, or saving it under an unchanged name would clash with
        // itself. Names are compared trimmed but case-sensitively: "Area " clashes with "Area",
        // while "area" does not.
        if (relation->getId() == m_uid || relation->getShortName().trimmed() != name.trimmed())
            continue;
        valid = false;
        // Named twice: a refusal told only to the error list.
        if (m_colleague) {
            MessageItem message(MESSAGE_ERROR, m_uid,
                errors->getTextById(1000 + IntegrityMsg::MSG_CODE_RELATION_WITH_SAME_SHORTNAME));
            m_colleague->sendError(&message);
        }
    }
    return valid;
}

bool wRelationshipArea::save()
{
    if (!m_root)
        return false;
    // Old messages are cleared before validate(), since clearing afterwards would wipe the ones it
    // has just sent.
    if (m_colleague && m_clearErrors)
        m_colleague->clearError();
    if (!validate())
        return false;

    const QString name = m_ui->leName->text();
    const QString description = m_descriptionField->text();
    // The body line only shows the body and may hold no more than its start: what is saved
    // is the body kept, as it came from the model or from the body dialog.
    if (m_uid.isEmpty()) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QSharedPointer<RelationModel> relation
            = QSharedPointer<RelationModel>::create(id, m_body, nullptr);
        relation->setDescription(description);
        relation->setShortName(name);
        relation->addInputParametersTypes(m_inputTypes);
        relation->addOutputParametersTypes(m_outputTypes);
        relation->setRelationType(m_kind);
        m_root->addRelationPtr(relation);
        // Keeping the new id makes the next save() take the update branch instead of adding a
        // second relation.
        m_uid = id;
        m_reportChanges = true;
    } else {
        const QSharedPointer<RelationModel> relation = m_root->getRelationPtr(m_uid);
        relation->setShortName(name);
        relation->setDescription(description);
        relation->setCode(m_body);
        // Rules and constraints bind variables by name, so bindings to names the new body no
        // longer has are dropped along with the change. Constraints are cleaned of inputs only.
        removeInputParameterFromRules(relation, m_inputNames);
        removeOutputParameterFromRules(relation, m_outputNames);
        removeInputParameterFromConstraint(relation, m_inputNames);
        relation->setInputParametersTypes(m_inputTypes);
        relation->setOutputParametersTypes(m_outputTypes);
    }
    m_savedName = name;
    setWindowTitle(editorsupport::windowTitle(name));
    m_ui->cbRelationType->setEnabled(false);
    return true;
}

// Reads m_root without a test, as do the two methods below, so setData() must have supplied a
// class; save() checks this before calling them.
void wRelationshipArea::removeInputParameterFromRules(
    QSharedPointer<RelationModel> n_relation, QStringList n_inputNames)
{
    dropVanishedBindings(
        m_root->getRulesHash(), n_relation, n_inputNames,
        [](const RuleModel &n_rule) { return n_rule.getInputParametersHash(); },
        [](RuleModel &n_rule, const QString &n_name) { n_rule.deleteInputParameter(n_name); });
}

void wRelationshipArea::removeOutputParameterFromRules(
    QSharedPointer<RelationModel> n_relation, QStringList n_outputNames)
{
    dropVanishedBindings(
        m_root->getRulesHash(), n_relation, n_outputNames,
        [](const RuleModel &n_rule) { return n_rule.getOutputParametersHash(); },
        [](RuleModel &n_rule, const QString &n_name) { n_rule.deleteOutputParameter(n_name); });
}

void wRelationshipArea::removeInputParameterFromConstraint(
    QSharedPointer<RelationModel> n_relation, QStringList n_inputNames)
{
    dropVanishedBindings(
        m_root->getConstraintsHash(), n_relation, n_inputNames,
        [](const ConstraintModel &n_constraint) { return n_constraint.getInputParametersHash(); },
        [](ConstraintModel &n_constraint, const QString &n_name) {
            n_constraint.deleteInputParameter(n_name);
        });
}

void wRelationshipArea::changeLanguage()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getRelationBeginKey();
    const bool reporting = m_reportChanges;
    // Clearing and refilling the chooser fires its text-changed slot, which would otherwise report
    // an edit. The earlier value is put back at the end, not simply true, so a caller that had
    // reporting off keeps it off.
    m_reportChanges = false;
    // An empty chooser has index -1, which is raised to 0 so that the first kind gets selected
    // after the refill.
    const int current = qMax(0, m_ui->cbRelationType->currentIndex());
    m_ui->cbRelationType->clear();
    // The order of these items must follow the values of RelationType, because shownKind() and
    // showKind() cast between index and enum.
    m_ui->cbRelationType->addItem(texts->getTextById(base + m_formulaKindOffset));
    m_ui->cbRelationType->addItem(texts->getTextById(base + m_conditionalKindOffset));
    m_ui->cbRelationType->addItem(texts->getTextById(base + m_constraintKindOffset));
    m_ui->cbRelationType->addItem(texts->getTextById(base + m_programKindOffset));
    m_ui->cbRelationType->setCurrentIndex(current);
    m_reportChanges = reporting;
}

void wRelationshipArea::retranslateUI()
{
    const bool reporting = m_reportChanges;
    m_reportChanges = false;
    m_ui->retranslateUi(this);
    changeLanguage();
    m_tezaurusEnglish = !m_tezaurusEnglish;
    m_tezaurusHash = m_tezaurus.getTezaurusByLang(
        m_tezaurusEnglish ? mathTezaurus::LANG_EN : mathTezaurus::LANG_RU);
    m_reportChanges = reporting;
}

void wRelationshipArea::on_btnBodyDesigner_clicked()
{
    Body given;
    given.kind = shownKind();
    if (!m_uid.isEmpty()) {
        given.text = m_body;
        given.inputNames = m_inputNames;
        given.inputTypes = m_inputTypes;
        given.outputNames = m_outputNames;
        given.outputTypes = m_outputTypes;
    }
    Body accepted;
    try {
        if (!runBodyDialog(this, given, m_tezaurusHash, accepted))
            return;
    } catch (const ExceptionSelko &error) {
        // An exception leaves the form untouched, since nothing has been copied from the result
        // yet.
        editorsupport::showError(this, error);
        return;
    }
    const bool reporting = m_reportChanges;
    // Reporting stays off while the widgets are filled, so one accepted dialog gives a single
    // change signal from the emitChange() below, not an extra one from the kind chooser.
    m_reportChanges = false;
    m_body = accepted.text;
    m_ui->leBodyExpression->setText(m_body);
    m_inputNames = accepted.inputNames;
    m_outputNames = accepted.outputNames;
    m_inputTypes = accepted.inputTypes;
    m_outputTypes = accepted.outputTypes;
    m_kind = accepted.kind;
    // The body was written for this kind: the kind saved is the kind shown.
    showKind(m_kind);
    // The kind can no longer be switched by hand, which would part it from the body written for
    // it.
    m_ui->cbRelationType->setEnabled(false);
    m_reportChanges = reporting;
    emitChange();
    emit dialogResultTaken();
}

void wRelationshipArea::on_leName_textChanged(const QString &)
{
    emitChange();
}

void wRelationshipArea::on_teDescription_textChanged()
{
    m_descriptionField->keep();
    emitChange();
}

void wRelationshipArea::on_cbRelationType_currentTextChanged(const QString &)
{
    emitChange();
}

RelationModel::RelationType wRelationshipArea::shownKind() const
{
    const int index = m_ui->cbRelationType->currentIndex();
    // An index outside the enum's range, such as the -1 of a chooser with nothing selected, falls
    // back to the simple kind instead of being cast to an invalid value.
    if (index < RelationModel::RELATION_SIMPLE || index > RelationModel::RELATION_PROG)
        return RelationModel::RELATION_SIMPLE;
    return static_cast<RelationModel::RelationType>(index);
}

void wRelationshipArea::showKind(RelationModel::RelationType n_kind)
{
    m_ui->cbRelationType->setCurrentIndex(static_cast<int>(n_kind));
}

void wRelationshipArea::reportError(const QString &n_text)
{
    editorsupport::reportError(this, m_colleague, m_uid, n_text);
}

void wRelationshipArea::emitChange()
{
    // For a new relation this stays silent until the first successful save() turns reporting on.
    if (m_reportChanges)
        emit changeDataWidget();
}
