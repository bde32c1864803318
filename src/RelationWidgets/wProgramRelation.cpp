/*
 * Builds the script editor's panes, trial-runs the script and tells its holder whether it passed
 * and whether it was changed. The constructor lets initializeWidget create the widgets, then
 * arranges them in splitters and connects the signals. Two answers are kept apart: verify() reads
 * m_verified, while check() compares the present text and tables with what was loaded. m_verified
 * is raised by the two variable setters and by a successful analyze(), and cleared by a failed
 * analyze() or a change of the text. A holder that loads a relation therefore sets the body before
 * the variables.
 */
#include "wProgramRelation.h"
#include "ui_wProgramRelation.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "ScriptRunBound.h"
#include "TezaurusTree.h"
#include "UserMessageBox.h"
#include "wParameterRelationGroups.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

wProgramRelation::wProgramRelation(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wProgramRelation)
{
    ui->setupUi(this);
    // errorText adds its offsets to this key, so it has to be read before the first message is
    // asked for.
    m_errorBeginKey = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    // Has to come before the splitters and connections below, which use the widgets it creates.
    initializeWidget();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tezaurusTree);
    splitter->addWidget(getCodeSpaceWidget());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    ui->mainLayout->addWidget(splitter);

    connect(m_tezaurusTree, &QTreeWidget::itemDoubleClicked, this,
        &wProgramRelation::tezarusDoubleClick);
    // Connected for changes made by the program as well as by typing, so setBodyFormula also
    // clears m_verified.
    connect(
        m_codeEditor, &QPlainTextEdit::textChanged, this, &wProgramRelation::changeProgramFunction);
}

// Defined here because deleting the Ui object needs its full type, which the header only declares.
wProgramRelation::~wProgramRelation() = default;

QString wProgramRelation::errorText(int n_offset) const
{
    return ErrorDictionary::Instance()->getTextById(m_errorBeginKey + n_offset);
}

// Creates the widgets and their texts but places none of them; the constructor and
// getCodeSpaceWidget do that. The table titles are counted from the conditional relation's key,
// the other texts from the base interface key.
void wProgramRelation::initializeWidget()
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    const int base = texts->getBaseInterfaceBeginKey();
    const int conditionalBase = texts->getConditionalRelationBeginKey();

    m_tezaurusTree = TezaurusTree::create(
        this, texts->getTextById(base + m_commandKey), texts->getTextById(base + m_descriptionKey));

    m_codeLabel = new QLabel(texts->getTextById(base + m_editorKey), this);
    m_codeEditor = new QPlainTextEdit(this);
    m_codeEditor->setObjectName(QStringLiteral("teCode"));

    m_variables = std::make_unique<RelationVariableTables>(this, false,
        texts->getTextById(conditionalBase + m_inputTitleKey),
        texts->getTextById(conditionalBase + m_outputTitleKey));
}

// Puts the code with its label above the two variable tables. It relies on initializeWidget having
// made them. The splitter returned starts as a child of this widget and is taken over by the outer
// splitter when added to it.
QWidget *wProgramRelation::getCodeSpaceWidget()
{
    auto *codeBox = new QWidget(this);
    auto *layout = new QVBoxLayout(codeBox);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_codeLabel);
    layout->addWidget(m_codeEditor);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(codeBox);
    splitter->addWidget(m_variables->createSplitter(this));
    return splitter;
}

void wProgramRelation::setTezarus(QHash<QString, QList<QString>> n_tezaurus)
{
    m_tezaurus = n_tezaurus;
    TezaurusTree::fill(m_tezaurusTree, m_tezaurus);
}

// Marks the relation verified without running anything, since it is taken as loaded, not edited.
// Replacing the body after this call clears the mark again.
void wProgramRelation::setInputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->input(), n_names, n_types);
    m_verified = true;
}

void wProgramRelation::setOutputParameters(
    QList<QString> n_names, QHash<QString, QVariant::Type> n_types)
{
    RelationVariableTables::fill(m_variables->output(), n_names, n_types);
    m_verified = true;
}

// Replacing the text emits textChanged, which ends in changeProgramFunction and leaves the
// relation unverified.
void wProgramRelation::setBodyFormula(const QString &n_body)
{
    m_codeEditor->setPlainText(n_body);
}

// Sets only the text that check() compares with; the editor keeps what it shows.
void wProgramRelation::setOldBody(const QString &n_body)
{
    m_oldBody = n_body;
}

// Does nothing here: the variables are declared by hand in the tables, and analyze() derives none
// from the script.
void wProgramRelation::setParameters() { }

void wProgramRelation::showCheckMessage(
    const QString &n_text, QMessageBox::Icon n_icon, const QString &n_iconPicture) const
{
    UserMessageBox::Request box;
    box.icon = n_icon;
    box.iconPicture = n_iconPicture;
    box.windowIcon = QStringLiteral(":/prog/Images/24x24/debug.png");
    box.text = n_text;
    box.buttons = QMessageBox::Ok;
    box.defaultButton = QMessageBox::Ok;
    UserMessageBox::show(box);
}

// Checks in two stages, syntax first and then one bounded run in m_engine. Each failure clears
// m_verified, shows one box and returns false; success shows nothing.
bool wProgramRelation::analyze()
{
    const QString script = getBody();

    // This only parses, so a script that fails here never reaches m_engine. An incomplete script,
    // such as one with an unclosed brace, is reported as Intermediate and is refused along with
    // the wrong ones.
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(script);
    if (syntax.state() != QScriptSyntaxCheckResult::Valid) {
        m_verified = false;
        // Some parse errors come without a message; the box still says what failed.
        const QString message
            = syntax.errorMessage().isEmpty() ? errorText(m_debugErrorKey) : syntax.errorMessage();
        showCheckMessage(
            message, QMessageBox::Critical, QStringLiteral(":/prog/Images/16x16/error.png"));
        return false;
    }

    // The boxes wait until the run is over: input is held during it.
    bool timedOut = false;
    bool failed = false;
    {
        // The run object lives only inside this block. What the boxes need is copied to the two
        // flags before it is destroyed.
        ScriptRunBound::Run run(&m_engine);
        run.evaluate(script);
        timedOut = run.timedOut();
        // A run stopped because the memory ran out is a failed check as well.
        failed = run.isStopped() || m_engine.hasUncaughtException();
    }
    // Tested before the general failure, so a run for which both flags are set is reported as
    // having passed the time limit.
    if (timedOut) {
        m_verified = false;
        showCheckMessage(errorText(m_timeLimitKey));
        return false;
    }
    if (failed) {
        // The engine outlives this check, so the exception is not left standing in it for the next
        // one.
        m_engine.clearExceptions();
        m_verified = false;
        showCheckMessage(errorText(m_debugErrorKey));
        return false;
    }
    m_verified = true;
    return true;
}

bool wProgramRelation::verify() const
{
    return m_verified;
}

// Independent of m_verified. Change a 1 in the script to 2 and back, and this is false again if
// the tables are untouched, while verify() stays false until the next analyze().
bool wProgramRelation::check() const
{
    return getBody() != m_oldBody || m_variables->anyChanged();
}

QString wProgramRelation::getBody() const
{
    // The script as it was written: the document's plain text would turn no-break spaces
    // (in a string literal, say) into spaces. Only its line breaks are the document's own.
    QString script = m_codeEditor->document()->toRawText();
    // Raw text separates paragraphs with U+2029. Two lines "a = 1" and "b = 2" come out as "a =
    // 1\nb = 2", which is also the form that check() compares with the old body.
    script.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return script;
}

QString wProgramRelation::getOldBody() const
{
    return m_oldBody;
}

QList<QString> wProgramRelation::getInputParams() const
{
    return m_variables->input()->getParams();
}

QList<QString> wProgramRelation::getOutputParams() const
{
    return m_variables->output()->getParams();
}

QHash<QString, QVariant::Type> wProgramRelation::getInputTypes() const
{
    return m_variables->input()->getTypes();
}

QHash<QString, QVariant::Type> wProgramRelation::getOutputTypes() const
{
    return m_variables->output()->getTypes();
}

// The thesaurus stands beside the code for reference only.
void wProgramRelation::tezarusDoubleClick(QTreeWidgetItem *, int) { }

void wProgramRelation::changeProgramFunction()
{
    m_verified = false;
}
