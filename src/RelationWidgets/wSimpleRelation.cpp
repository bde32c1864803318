/*
 * Edits a one-line formula, checks it with the formula parser and refills the variable tables from
 * the names the parser found. A successful analyze() passes those names through analysedNames,
 * which merges them with the names last given by the holder, and setParameters then puts the
 * result in the tables. The given lists thus decide the order of the rows. m_verified is raised by
 * the parameter setters and set by analyze() to its result, and a change of the formula clears it,
 * so the body is loaded before the parameters.
 */
#include "wSimpleRelation.h"
#include "ui_wSimpleRelation.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "PrimitiveWidgets/LineLengthLimit.h"
#include "TezaurusTree.h"
#include "cl_mathFormulaParser.h"
#include "wParameterRelationGroups.h"

#include <QLineEdit>
#include <QSplitter>
#include <QTreeWidget>

wSimpleRelation::wSimpleRelation(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wSimpleRelation)
{
    ui->setupUi(this);

    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getBaseInterfaceBeginKey();

    m_tezaurusTree = TezaurusTree::create(
        this, texts->getTextById(base + m_commandKey), texts->getTextById(base + m_descriptionKey));

    m_formulaLine = new QLineEdit(this);
    m_formulaLine->setObjectName(QStringLiteral("leFormula"));
    // A line edit cuts text at 32767 characters by default, so its length limit is dealt with
    // before any formula is set.
    LineLengthLimit::holdAnyLength(m_formulaLine);

    m_variables = std::make_unique<RelationVariableTables>(this, true,
        texts->getTextById(base + m_inputTitleKey), texts->getTextById(base + m_outputTitleKey));

    auto *variableSplitter = new QSplitter(Qt::Vertical, this);
    variableSplitter->addWidget(m_formulaLine);
    variableSplitter->addWidget(m_variables->input());
    variableSplitter->addWidget(m_variables->output());

    auto *mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->addWidget(m_tezaurusTree);
    mainSplitter->addWidget(variableSplitter);
    mainSplitter->setStretchFactor(0, 2);
    mainSplitter->setStretchFactor(1, 3);
    ui->mainLayout->addWidget(mainSplitter);

    connect(m_tezaurusTree, &QTreeWidget::itemDoubleClicked, this,
        &wSimpleRelation::tezarusDoubleClick);
    connect(m_formulaLine, &QLineEdit::textChanged, this, &wSimpleRelation::changeFormula);
}

wSimpleRelation::~wSimpleRelation() = default;

void wSimpleRelation::setTezarus(QHash<QString, QList<QString>> n_tezaurus)
{
    m_tezaurus = n_tezaurus;
    TezaurusTree::fill(m_tezaurusTree, m_tezaurus);
}

// Besides filling the table, remembers the names in their order, which later analyses start from.
// It also marks the formula verified without parsing it.
void wSimpleRelation::setInputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->input(), n_names, n_types);
    m_givenInputs = n_names;
    m_verified = true;
}

void wSimpleRelation::setOutputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->output(), n_names, n_types);
    m_givenOutputs = n_names;
    m_verified = true;
}

// A text that differs from the present one emits textChanged and so clears m_verified; setting the
// same text again leaves it alone.
void wSimpleRelation::setBodyFormula(const QString &n_body)
{
    m_formulaLine->setText(n_body);
}

void wSimpleRelation::setOldBody(const QString &n_body)
{
    m_oldBody = n_body;
}

QString wSimpleRelation::getBody() const
{
    return m_formulaLine->text();
}

QString wSimpleRelation::getOldBody() const
{
    return m_oldBody;
}

QList<QString> wSimpleRelation::getInputParams() const
{
    return m_variables->input()->getParams();
}

QList<QString> wSimpleRelation::getOutputParams() const
{
    return m_variables->output()->getParams();
}

QHash<QString, QVariant::Type> wSimpleRelation::getInputTypes() const
{
    return m_variables->input()->getTypes();
}

QHash<QString, QVariant::Type> wSimpleRelation::getOutputTypes() const
{
    return m_variables->output()->getTypes();
}

bool wSimpleRelation::analyze()
{
    // A new parser for each call, so no names are carried over from an earlier formula.
    cl_mathFormulaParser checker;
    checker.simpleFormulaRelation(m_formulaLine->text());
    const QList<QString> inputs = checker.getInputVariables();
    const QList<QString> outputs = checker.getOutputVariables();
    m_verified = checker.getFlagState();
    // After a failed parse the tables and the analysed lists stay as they were; only the flag
    // changes.
    if (m_verified) {
        setParseInputParameters(inputs);
        setParseOutputParameters(outputs);
        // Has to follow the two calls above, because it reads the lists they store. Called first,
        // it would show the names of the previous analysis.
        setParameters();
    }
    return m_verified;
}

bool wSimpleRelation::verify() const
{
    return m_verified;
}

// Compares with the loaded text rather than asking for m_verified, so a formula that has just
// passed analyze() can still count as changed.
bool wSimpleRelation::check() const
{
    return m_formulaLine->text() != m_oldBody || m_variables->anyChanged();
}

// Keeps the given names that are still found, in their given order, and puts new ones after them
// in the order found. Given x, a, b and found b, c, a: appending makes x, a, b, c, and removing x
// leaves a, b, c. A name found twice is appended once, and nothing found gives an empty list.
QList<QString> wSimpleRelation::analysedNames(
    const QList<QString> &n_given, const QList<QString> &n_found)
{
    QList<QString> names = n_given;
    for (const QString &name : n_found) {
        if (!names.contains(name))
            names.append(name);
    }
    names.erase(std::remove_if(names.begin(), names.end(),
                    [&n_found](const QString &name) { return !n_found.contains(name); }),
        names.end());
    return names;
}

// Merges with the names the holder gave, not with the last analysis. A variable that leaves the
// formula and later returns therefore gets its old place back.
void wSimpleRelation::setParseInputParameters(QList<QString> n_found)
{
    m_analysedInputs = analysedNames(m_givenInputs, n_found);
}

void wSimpleRelation::setParseOutputParameters(QList<QString> n_found)
{
    m_analysedOutputs = analysedNames(m_givenOutputs, n_found);
}

// Uses refill rather than fill because the parser yields names without types.
void wSimpleRelation::setParameters()
{
    RelationVariableTables::refill(m_variables->input(), m_analysedInputs);
    RelationVariableTables::refill(m_variables->output(), m_analysedOutputs);
}

// The name is taken from column 0, whichever column was hit. Any change this makes to the line
// reaches changeFormula, so the formula needs a new analyze().
void wSimpleRelation::tezarusDoubleClick(QTreeWidgetItem *item, int)
{
    if (item)
        TezaurusTree::insertAtCursor(m_formulaLine, item->text(0));
}

void wSimpleRelation::changeFormula(QString)
{
    m_verified = false;
}
