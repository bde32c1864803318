/*
 * Edits a condition with two branches and keeps a verified mark that tells whether the fields
 * match the last accepted check. Loading variables sets the mark, a change of text in a field
 * clears it, and analyze() sets it again after running the parser over the fields and refilling
 * both variable tables. The body handed out is the stored m_body, while check() compares the live
 * field text with the old body. Constraint mode fixes the two branches and sends analyze() to
 * analyzeConstr().
 */
#include "wConditionalRelationship.h"
#include "ui_wConditionalRelationship.h"

#include "ConditionalBodyParts.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "TezaurusTree.h"
#include "UserMessageBox.h"
#include "cl_mathFormulaParser.h"
#include "wLineEdit.h"
#include "wParameterRelationGroups.h"

#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString wConditionalRelationship::CONSTRAINT_OUTPUT = QStringLiteral("flag");

namespace {
// Both branches assign the variable that CONSTRAINT_OUTPUT names, so the three texts must change
// together.
const QString CONSTRAINT_THEN = QStringLiteral("flag = true");
const QString CONSTRAINT_ELSE = QStringLiteral("flag = false");
}

wConditionalRelationship::wConditionalRelationship(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wConditionalRelationship)
{
    ui->setupUi(this);
    m_errorBeginKey = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    // This has to come before the splitter is built: getConditionalWidget lays out the fields and
    // tables created here.
    initializeWidget();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tezaurusTree);
    splitter->addWidget(getConditionalWidget());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    ui->mainLayout->addWidget(splitter);

    connect(m_tezaurusTree, &QTreeWidget::itemDoubleClicked, this,
        &wConditionalRelationship::tezarusDoubleClick);
    for (wLineEdit *field : { m_ifLine, m_elseLine, m_thenLine }) {
        // textChanged also fires for setText, so text loaded by code clears the verified mark just
        // as typing does.
        connect(field, &QLineEdit::textChanged, this, &wConditionalRelationship::changeFormula);
        connect(field, &wLineEdit::gotFocus, this, &wConditionalRelationship::gotFocus);
    }
}

wConditionalRelationship::~wConditionalRelationship() = default;

QString wConditionalRelationship::interfaceText(int n_offset) const
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getConditionalRelationBeginKey() + n_offset);
}

QString wConditionalRelationship::errorText(int n_offset) const
{
    return ErrorDictionary::Instance()->getTextById(m_errorBeginKey + n_offset);
}

void wConditionalRelationship::initializeWidget()
{
    m_tezaurusTree
        = TezaurusTree::create(this, interfaceText(m_commandKey), interfaceText(m_descriptionKey));

    m_ifLabel = new QLabel(interfaceText(m_ifKey), this);
    m_thenLabel = new QLabel(interfaceText(m_thenKey), this);
    m_elseLabel = new QLabel(interfaceText(m_elseKey), this);
    m_ifLine = new wLineEdit(this);
    m_ifLine->setObjectName(QStringLiteral("leIf"));
    m_thenLine = new wLineEdit(this);
    m_thenLine->setObjectName(QStringLiteral("leThen"));
    m_elseLine = new wLineEdit(this);
    m_elseLine->setObjectName(QStringLiteral("leElse"));
    for (QLineEdit *part : { m_ifLine, m_thenLine, m_elseLine })
        LineLengthLimit::holdAnyLength(part);
    // A double click in the tree needs a target even before any field has had the focus.
    m_insertionTarget = m_ifLine;

    m_variables = std::make_unique<RelationVariableTables>(
        this, true, interfaceText(m_inputTitleKey), interfaceText(m_outputTitleKey));
}

QWidget *wConditionalRelationship::getConditionalWidget()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ifLabel);
    layout->addWidget(m_ifLine);
    layout->addWidget(m_thenLabel);
    layout->addWidget(m_thenLine);
    layout->addWidget(m_elseLabel);
    layout->addWidget(m_elseLine);
    layout->addWidget(m_variables->createSplitter(this));
    return box;
}

void wConditionalRelationship::setTezarus(QHash<QString, QList<QString>> n_tezaurus)
{
    m_tezaurus = n_tezaurus;
    TezaurusTree::fill(m_tezaurusTree, m_tezaurus);
}

void wConditionalRelationship::setInputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->input(), n_names, n_types);
    // Loaded variables count as verified without a parser run. A later setBodyFormula that alters
    // a field clears the mark again, so the order of the setters decides the final state.
    m_verified = true;
}

void wConditionalRelationship::setOutputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->output(), n_names, n_types);
    m_verified = true;
}

void wConditionalRelationship::setBodyFormula(const QString &n_body)
{
    m_givenBody = n_body;
    const ConditionalBodyParts parts = ConditionalBodyParts::cut(n_body);
    m_ifLine->setText(parts.condition);
    m_thenLine->setText(parts.thenPart);
    m_elseLine->setText(parts.elsePart);
    // Until analyze() succeeds, getBody() returns the body exactly as given, not one rejoined from
    // the three fields.
    m_body = m_givenBody;
}

void wConditionalRelationship::setOldBody(const QString &n_body)
{
    m_oldBody = n_body;
}

// The dialog calls this once at construction and again after each setBody, since setBodyFormula
// overwrites the branch fields. Disabling the fields stops the user's edits but not setText. The
// output table is hidden yet still filled, because getOutputParams() and getOutputTypes() read
// "flag" and its number type from it.
void wConditionalRelationship::setConstraint(bool n_clearOutputChange)
{
    m_constraintMode = true;
    m_variables->output()->hide();
    m_thenLine->setEnabled(false);
    m_elseLine->setEnabled(false);
    m_thenLine->setText(CONSTRAINT_THEN);
    m_elseLine->setText(CONSTRAINT_ELSE);
    m_variables->output()->setParams(
        { CONSTRAINT_OUTPUT }, { { CONSTRAINT_OUTPUT, QVariant::Double } });
    if (n_clearOutputChange)
        m_variables->output()->setIsChanged(false);
}

bool wConditionalRelationship::analyze()
{
    if (m_constraintMode)
        return analyzeConstr();

    if (m_ifLine->text().isEmpty() || m_thenLine->text().isEmpty()
        || m_elseLine->text().isEmpty()) {
        UserMessageBox::show(nullptr, QMessageBox::Information, errorText(m_titleKey),
            errorText(m_emptyFieldKey), QMessageBox::Ok);
        return false;
    }

    cl_mathFormulaParser checker;
    checker.IfThenElseRelation(m_ifLine->text(), m_thenLine->text(), m_elseLine->text());
    // Leaving here keeps the body, names and tables of the last successful check; only the cleared
    // mark tells that they no longer match the fields.
    if (!checker.getFlagState()) {
        m_verified = false;
        return false;
    }
    m_inputNames = checker.getInputVariables();
    m_outputNames = checker.getOutputVariables();
    m_body = checker.getWholeString();
    setParameters();

    // A relation that assigns nothing is refused, although m_body and the tables already hold the
    // new result by now.
    if (m_outputNames.isEmpty()) {
        UserMessageBox::show(this, QMessageBox::Warning, errorText(m_titleKey),
            errorText(m_noOutputKey), QMessageBox::Ok);
        m_verified = false;
    } else {
        m_verified = true;
    }
    return m_verified;
}

// The checker does not count "flag" among the variables of a constraint condition, yet the
// constraint reads its answer from that output: the output table keeps it.
bool wConditionalRelationship::analyzeConstr()
{
    if (m_ifLine->text().isEmpty()) {
        UserMessageBox::show(nullptr, QMessageBox::Information, errorText(m_titleKey),
            errorText(m_emptyFieldKey), QMessageBox::Ok);
        return false;
    }

    cl_mathFormulaParser checker;
    checker.constraintRelation(m_ifLine->text());
    if (!checker.getFlagState()) {
        m_verified = false;
        return false;
    }
    m_inputNames = checker.getInputVariables();
    m_outputNames = checker.getOutputVariables();
    // An empty list becomes one that holds just "flag", and a list that already has it gets no
    // second entry. The list is thus never empty, so this path needs no test for missing outputs.
    if (!m_outputNames.contains(CONSTRAINT_OUTPUT))
        m_outputNames.append(CONSTRAINT_OUTPUT);
    m_body = checker.getWholeString();
    setParameters();
    m_verified = true;
    return true;
}

void wConditionalRelationship::setParameters()
{
    RelationVariableTables::refill(m_variables->input(), m_inputNames);
    RelationVariableTables::refill(m_variables->output(), m_outputNames);
}

bool wConditionalRelationship::verify() const
{
    return m_verified;
}

// The live fields are compared, not m_body, so an edit counts before it is analyzed: with the old
// body "if (a > 1) {b = 2;} else {b = 3;}", typing 4 for 1 is enough. The comparison is exact, so
// spacing counts too.
bool wConditionalRelationship::check() const
{
    return getWholeStr() != m_oldBody || m_variables->anyChanged();
}

QString wConditionalRelationship::getWholeStr() const
{
    return ConditionalBodyParts::join(m_ifLine->text(), m_thenLine->text(), m_elseLine->text());
}

QString wConditionalRelationship::getBody() const
{
    return m_body;
}

QString wConditionalRelationship::getOldBody() const
{
    return m_oldBody;
}

QList<QString> wConditionalRelationship::getInputParams() const
{
    // The names come from the table, not from m_inputNames, and this read also renews the names
    // that getTypes() pairs with the types.
    return m_variables->input()->getParams();
}

QList<QString> wConditionalRelationship::getOutputParams() const
{
    return m_variables->output()->getParams();
}

QHash<QString, QVariant::Type> wConditionalRelationship::getInputTypes() const
{
    return m_variables->input()->getTypes();
}

QHash<QString, QVariant::Type> wConditionalRelationship::getOutputTypes() const
{
    return m_variables->output()->getTypes();
}

void wConditionalRelationship::tezarusDoubleClick(QTreeWidgetItem *item, int)
{
    // The tree takes the focus on the click, hence the remembered field. The insertion changes the
    // field's text and so clears the verified mark.
    if (item && m_insertionTarget)
        TezaurusTree::insertAtCursor(m_insertionTarget, item->text(0));
}

void wConditionalRelationship::changeFormula(QString)
{
    // Typing the former text back does not restore the mark; only a new check or a reload of the
    // variables does.
    m_verified = false;
}

// The signal does not say which field sent it, so each is asked. This works because wLineEdit
// raises its flag before emitting, and Qt tells the old field of its loss before the new one of
// its gain. Disabled branch fields can't gain focus, so in constraint mode the target stays the
// condition.
void wConditionalRelationship::gotFocus()
{
    for (wLineEdit *field : { m_ifLine, m_elseLine, m_thenLine }) {
        if (field->isFocused())
            m_insertionTarget = field;
    }
}
