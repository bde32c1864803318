/*
 * Routes calls to the editor of the relation's kind and turns the OK button into accept, reject or
 * an error message. The constructor builds four editors as tabs; setRelationship deletes the three
 * that don't fit, which empties their QPointers, and stores the kind that later calls are routed
 * by. Setters and the debug action go through forKindEditor, which ignores an unknown kind.
 * Reading the body, names and types goes through readVerified, which gives an empty value for an
 * unverified editor and throws for an unknown kind.
 */
#include "wChangeRelation.h"
#include "ui_wChangeRelation.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ExceptionSelko.h"
#include "UserMessageBox.h"
#include "wConditionalRelationship.h"
#include "wProgramRelation.h"
#include "wSimpleRelation.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

wChangeRelation::wChangeRelation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::wChangeRelation)
{
    // The dialog is only the first parent: addTab hands each page to the tab widget, so Qt
    // destroys whichever editors setRelationship leaves alive and the destructor has nothing to
    // free.
    m_simpleRelation = new wSimpleRelation(this);
    m_conditionalRelation = new wConditionalRelationship(this);
    m_constraintRelation = new wConditionalRelationship(this);
    m_programRelation = new wProgramRelation(this);
    ui->setupUi(this);

    // Both conditional editors are of one class, and this call is what turns the second into a
    // constraint editor. Passing true clears the change mark, so that filling its output table
    // with "flag" does not pass for a user's edit.
    m_constraintRelation->setConstraint(true);

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int relationBase = texts->getRelationBeginKey();
    ui->twRelation->addTab(m_simpleRelation, texts->getTextById(relationBase + m_formulaTabKey));
    ui->twRelation->addTab(
        m_conditionalRelation, texts->getTextById(relationBase + m_conditionalTabKey));
    ui->twRelation->addTab(
        m_constraintRelation, texts->getTextById(relationBase + m_constraintTabKey));
    ui->twRelation->addTab(m_programRelation, texts->getTextById(relationBase + m_programTabKey));

    m_errorBeginKey = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    addToolBar();
    m_relationType = RelationModel::RELATION_SIMPLE;
}

wChangeRelation::~wChangeRelation() = default;

void wChangeRelation::addToolBar()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    auto *toolBar = new QToolBar(QStringLiteral("Linker ToolBar"), this);
    // The expanding spacer takes the free width and so pushes the debug button to the right end of
    // the bar.
    auto *spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
    QAction *debug = toolBar->addAction(QIcon(QStringLiteral(":/prog/Images/24x24/debug.png")),
        texts->getTextById(texts->getMainInterfaceBeginKey() + m_debugKey));
    debug->setObjectName(QStringLiteral("actionDebug"));
    connect(debug, &QAction::triggered, this, &wChangeRelation::analyze);
    ui->verticalLayout->insertWidget(0, toolBar);
}

// Deleting a page also takes its tab out of the tab widget, so a single tab remains. The QPointers
// of deleted editors become null, which the null tests in the other methods rely on. The deletion
// is final: switching to another kind later would find no editor, and reads would come back empty.
void wChangeRelation::setRelationship(RelationModel::RelationType n_type)
{
    m_relationType = n_type;
    switch (n_type) {
    case RelationModel::RELATION_SIMPLE:
        delete m_conditionalRelation;
        delete m_constraintRelation;
        delete m_programRelation;
        break;
    case RelationModel::RELATION_IFCLAUSE:
        delete m_simpleRelation;
        delete m_constraintRelation;
        delete m_programRelation;
        break;
    case RelationModel::RELATION_CONSTR:
        delete m_simpleRelation;
        delete m_conditionalRelation;
        delete m_programRelation;
        break;
    case RelationModel::RELATION_PROG:
        delete m_simpleRelation;
        delete m_conditionalRelation;
        delete m_constraintRelation;
        break;
    }
}

RelationModel::RelationType wChangeRelation::getRelationType() const
{
    return m_relationType;
}

void wChangeRelation::setTezaurusHash(QHash<QString, QList<QString>> n_tezaurus)
{
    // This does not go by the stored kind, because it runs before setRelationship, while all four
    // editors exist; the null tests cover editors deleted since.
    if (m_simpleRelation)
        m_simpleRelation->setTezarus(n_tezaurus);
    if (m_conditionalRelation)
        m_conditionalRelation->setTezarus(n_tezaurus);
    if (m_constraintRelation)
        m_constraintRelation->setTezarus(n_tezaurus);
    if (m_programRelation)
        m_programRelation->setTezarus(n_tezaurus);
}

void wChangeRelation::setInputParams(QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    // The lambda is compiled for each editor class, so wSimpleRelation, wConditionalRelationship
    // and wProgramRelation must all offer the called method under the same name.
    forKindEditor([&](auto &editor) { editor.setInputParameters(n_names, n_types); });
}

void wChangeRelation::setOutputParams(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    forKindEditor([&](auto &editor) { editor.setOutputParameters(n_names, n_types); });
}

void wChangeRelation::setBody(const QString &n_body)
{
    forKindEditor([&](auto &editor) { editor.setBodyFormula(n_body); });
    // setBodyFormula has just written the parts cut from the body into all three fields, so the
    // fixed "flag" branches and the output row are put back. False leaves the output table's
    // change mark as the refill left it.
    if (m_relationType == RelationModel::RELATION_CONSTR && m_constraintRelation)
        m_constraintRelation->setConstraint(false);
}

void wChangeRelation::setOldBody(const QString &n_body)
{
    forKindEditor([&](auto &editor) { editor.setOldBody(n_body); });
}

void wChangeRelation::analyze()
{
    // Any result of the check is dropped here; the outcome stays in the editor, where verify()
    // reads it.
    forKindEditor([](auto &editor) { editor.analyze(); });
}

// Kinds outside the four reach no editor; an editor already deleted is skipped.
template <typename Call> void wChangeRelation::forKindEditor(Call n_call)
{
    switch (m_relationType) {
    case RelationModel::RELATION_SIMPLE:
        if (m_simpleRelation)
            n_call(*m_simpleRelation);
        break;
    case RelationModel::RELATION_IFCLAUSE:
        if (m_conditionalRelation)
            n_call(*m_conditionalRelation);
        break;
    case RelationModel::RELATION_CONSTR:
        if (m_constraintRelation)
            n_call(*m_constraintRelation);
        break;
    case RelationModel::RELATION_PROG:
        if (m_programRelation)
            n_call(*m_programRelation);
        break;
    }
}

// This must not return: check() and readVerified end with this call and have no value to give
// after it.
void wChangeRelation::throwWrongType(const char *n_method) const
{
    throw ExceptionSelko(WRONG_RELATION_TYPE_CODE, QStringLiteral("Wrong RelationType!"),
        QStringLiteral("wChangeRelation"), QString::fromLatin1(n_method));
}

// Both a deleted editor and an unverified one end in a value-initialized Result: false for bool,
// an empty string, list or hash for the others. A caller therefore can't tell "not verified" from
// "verified but empty" without asking verify(). n_method only names the calling method in the
// exception.
template <typename Result, typename Read>
Result wChangeRelation::readVerified(const char *n_method, Read n_read) const
{
    switch (m_relationType) {
    case RelationModel::RELATION_SIMPLE:
        return m_simpleRelation && m_simpleRelation->verify() ? n_read(*m_simpleRelation)
                                                              : Result();
    case RelationModel::RELATION_IFCLAUSE:
        return m_conditionalRelation && m_conditionalRelation->verify()
            ? n_read(*m_conditionalRelation)
            : Result();
    case RelationModel::RELATION_CONSTR:
        return m_constraintRelation && m_constraintRelation->verify()
            ? n_read(*m_constraintRelation)
            : Result();
    case RelationModel::RELATION_PROG:
        return m_programRelation && m_programRelation->verify() ? n_read(*m_programRelation)
                                                                : Result();
    }
    throwWrongType(n_method);
}

bool wChangeRelation::verify() const
{
    // The lambda returns true without looking at the editor, so the answer is true exactly when
    // readVerified got past the editor's own verify().
    return readVerified<bool>("verify()", [](const auto &) { return true; });
}

// This repeats the switch instead of using readVerified, which would answer false for an edited
// but unverified body. The OK handler would then take that edit for "nothing changed" and close
// the dialog.
bool wChangeRelation::check() const
{
    switch (m_relationType) {
    case RelationModel::RELATION_SIMPLE:
        return m_simpleRelation && m_simpleRelation->check();
    case RelationModel::RELATION_IFCLAUSE:
        return m_conditionalRelation && m_conditionalRelation->check();
    case RelationModel::RELATION_CONSTR:
        return m_constraintRelation && m_constraintRelation->check();
    case RelationModel::RELATION_PROG:
        return m_programRelation && m_programRelation->check();
    }
    throwWrongType("check()");
}

QString wChangeRelation::getBody() const
{
    return readVerified<QString>("getBody()", [](const auto &editor) { return editor.getBody(); });
}

QString wChangeRelation::getOldBody() const
{
    return readVerified<QString>(
        "getOldBody()", [](const auto &editor) { return editor.getOldBody(); });
}

QList<QString> wChangeRelation::getInputParams() const
{
    return readVerified<QList<QString>>(
        "getInputParams()", [](const auto &editor) { return editor.getInputParams(); });
}

QList<QString> wChangeRelation::getOutputParams() const
{
    return readVerified<QList<QString>>(
        "getOutputParams()", [](const auto &editor) { return editor.getOutputParams(); });
}

QHash<QString, QVariant::Type> wChangeRelation::getInputTypes() const
{
    return readVerified<QHash<QString, QVariant::Type>>(
        "getInputTypes()", [](const auto &editor) { return editor.getInputTypes(); });
}

QHash<QString, QVariant::Type> wChangeRelation::getOutputTypes() const
{
    return readVerified<QHash<QString, QVariant::Type>>(
        "getOutputTypes()", [](const auto &editor) { return editor.getOutputTypes(); });
}

// The order of the tests matters. An unchanged relation is rejected first, even if verified, so
// the caller sees no new result; a changed and verified one is accepted; a changed but unverified
// one brings up a message and leaves the dialog open for correction. No connect call names this
// slot: setupUi binds it by its name, so renaming it would cut off the button.
void wChangeRelation::on_buttonBox_accepted()
{
    try {
        if (!check()) {
            reject();
            return;
        }
        if (verify()) {
            accept();
            return;
        }
        // Offsets count from m_errorBeginKey: an unverified if-then-else relation shows text
        // m_errorBeginKey + 130 under the title m_errorBeginKey + 1.
        int failedKey = m_formulaFailedKey;
        switch (m_relationType) {
        case RelationModel::RELATION_SIMPLE:
            failedKey = m_formulaFailedKey;
            break;
        case RelationModel::RELATION_IFCLAUSE:
            failedKey = m_conditionalFailedKey;
            break;
        case RelationModel::RELATION_CONSTR:
            failedKey = m_constraintFailedKey;
            break;
        case RelationModel::RELATION_PROG:
            failedKey = m_programFailedKey;
            break;
        }
        ErrorDictionary *errors = ErrorDictionary::Instance();
        UserMessageBox::show(this, QMessageBox::Critical,
            errors->getTextById(m_errorBeginKey + m_titleKey),
            errors->getTextById(m_errorBeginKey + failedKey), QMessageBox::Ok);
    } catch (const ExceptionSelko &error) {
        UserMessageBox::showError(
            this, ErrorDictionary::Instance()->getTextById(m_errorBeginKey + m_titleKey), error);
    }
}

void wChangeRelation::on_buttonBox_rejected()
{
    reject();
}
