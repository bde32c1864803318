/*
 * Builds the work area and wires its parts: four builders make the project, information,
 * relationship and workspace areas, three mediators link the colleagues, and view managers work on
 * the builders' free windows. Constructor has to run before the model commands can do anything,
 * since it makes the mediators and colleagues. After that a save goes through the command
 * colleague, then an integrity check of the open model fills the error list, and the result tells
 * the caller whether the check found errors.
 */
#include "IDEDirector.h"

#include "ClassColleague.h"
#include "CommandColleague.h"
#include "CommandItem.h"
#include "ConsoleColleague.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "ErrorColleague.h"
#include "ErrorMediator.h"
#include "Errors/ErrorDictionary.h"
#include "InformationBuilder.h"
#include "InformationViewManager.h"
#include "MainIDEColleague.h"
#include "MainMediator.h"
#include "MessageItem.h"
#include "ParameterColleague.h"
#include "ProjectBuilder.h"
#include "ProjectColleague.h"
#include "ProjectViewManager.h"
#include "RelationColleague.h"
#include "RelationshipBuilder.h"
#include "RelationshipColleague.h"
#include "RelationshipViewManager.h"
#include "RuleColleague.h"
#include "TestModelColleague.h"
#include "TestModelMediator.h"
#include "WidgetAreas/IdTreeArea.h"
#include "WidgetWrapper.h"
#include "WorkSpaceBuilder.h"
#include "WorkSpaceColleague.h"
#include "WorkSpaceViewManager.h"
#include "elements/RelationVertex.h"
#include "objects/ModelIntegrity.h"
#include "objects/SelkoClass.h"

#include <QSplitter>

namespace {

// Offsets of the error wording in the interface text table.
const int TEXT_PROBLEM_ELEMENT = 10;
const int TEXT_CONNECTED_ELEMENTS = 11;
// Longest description or relation body that names an element in the error list.
const int OBJECT_NAME_LENGTH = 50;

// The table's begin key plus the offset gives the entry, so the offsets above hold wherever the
// error block starts.
QString errorWordingText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getErrorBeginKey() + n_offset);
}

QWidget *wrappedWidget(IDEBuilder &n_builder, int n_index)
{
    WidgetWrapper *wrapper = n_builder.getWidgets().value(n_index);
    return wrapper ? wrapper->getWidget() : nullptr;
}

QSplitter *newSplitter(Qt::Orientation n_orientation, const char *n_objectName)
{
    auto *splitter = new QSplitter(n_orientation);
    splitter->setObjectName(QString::fromLatin1(n_objectName));
    return splitter;
}

} // namespace

IDEDirector::IDEDirector()
    : m_mainLayout(new QVBoxLayout)
    , m_projectBuilder(new ProjectBuilder)
    , m_informationBuilder(new InformationBuilder)
    , m_relationshipBuilder(new RelationshipBuilder)
{
}

// The workspace colleague goes first, so that no signal of the editor tabs reaches it while
// the areas are taken down; then the layout, the areas with their builders and the view
// managers; the colleagues and mediators that the areas referred to go last, as members.
IDEDirector::~IDEDirector()
{
    m_workSpaceColleague.reset();
    // Held through a guarded pointer, because a widget that took the layout may have deleted it
    // already; deleting null does nothing.
    delete m_mainLayout.data();
    m_projectBuilder.reset();
    m_informationBuilder.reset();
    m_relationshipBuilder.reset();
    m_workSpaceBuilder.reset();
    m_projectViewManager.reset();
    m_relationshipViewManager.reset();
    m_informationViewManager.reset();
    m_workSpaceViewManager.reset();
    // Splitters that no window adopted are this director's own.
    if (m_topSplitter && !m_topSplitter->parent())
        delete m_topSplitter.data();
}

QVBoxLayout *IDEDirector::Constructor(QWidget *n_parent)
{
    // All four areas are built before the two initialize calls below, which take widgets and free
    // windows from them.
    m_projectBuilder->build(n_parent);
    m_informationBuilder->build(n_parent);
    m_relationshipBuilder->build(n_parent);
    // Owned here alone, whatever the parent widget: the director takes it down in order.
    m_workSpaceBuilder.reset(new WorkSpaceBuilder);
    m_workSpaceBuilder->build(n_parent);

    initializeMediators();
    initializeViewModeWindow();

    m_relationSplitter = newSplitter(Qt::Horizontal, "relationSplitter");
    m_relationSplitter->addWidget(m_relationshipBuilder->getTabWidget());

    m_upperSplitter = newSplitter(Qt::Horizontal, "upperSplitter");
    m_upperSplitter->addWidget(m_workSpaceBuilder->getTabWidget());
    m_upperSplitter->addWidget(m_relationSplitter);
    m_upperSplitter->setChildrenCollapsible(false);

    m_rightSplitter = newSplitter(Qt::Vertical, "rightSplitter");
    m_rightSplitter->addWidget(m_upperSplitter);
    m_rightSplitter->addWidget(m_informationBuilder->getTabWidget());
    m_rightSplitter->setChildrenCollapsible(false);

    m_topSplitter = newSplitter(Qt::Horizontal, "topSplitter");
    m_topSplitter->addWidget(m_projectBuilder->getTabWidget());
    m_topSplitter->addWidget(m_rightSplitter);
    m_topSplitter->setChildrenCollapsible(false);

    // Extra space goes to the part with factor 1. Followed through the three splitters, that part
    // is the workspace, while the project tree, the relationship tree and the information area
    // keep their size.
    m_topSplitter->setStretchFactor(0, 0);
    m_topSplitter->setStretchFactor(1, 1);
    m_rightSplitter->setStretchFactor(0, 1);
    m_rightSplitter->setStretchFactor(1, 0);
    m_upperSplitter->setStretchFactor(0, 1);
    m_upperSplitter->setStretchFactor(1, 0);

    m_mainLayout->addWidget(m_topSplitter);
    clear();
    return m_mainLayout;
}

void IDEDirector::initializeMediators()
{
    // The order matters: the test mediator takes the error colleague made by the first call, and
    // the workspace colleague below takes colleagues made by both. With the two calls swapped, the
    // test mediator would be given null.
    initializeErrorMediator();
    initializeTestModelMediators();

    m_mainMediator.reset(new MainMediator);
    m_projectColleague.reset(new ProjectColleague(m_mainMediator.get()));
    m_relationshipColleague.reset(new RelationshipColleague(m_mainMediator.get()));

    m_projectColleague->setProjectWidget(wrappedWidget(*m_projectBuilder, 0));
    m_relationshipColleague->setRelationshipWidget(wrappedWidget(*m_relationshipBuilder, 0));
    if (WidgetWrapper *relationTree = m_relationshipBuilder->getWidgets().value(0))
        relationTree->setColleague(m_relationshipColleague.get());

    m_workSpaceColleague.reset(
        new WorkSpaceColleague(m_mainMediator.get(), m_workSpaceBuilder.get()));
    m_workSpaceColleague->addColleague(WORKSPACE_CLASS, m_classColleague.get());
    m_workSpaceColleague->addColleague(WORKSPACE_PARAMETER, m_parameterColleague.get());
    m_workSpaceColleague->addColleague(WORKSPACE_RELATION, m_relationColleague.get());
    m_workSpaceColleague->addColleague(WORKSPACE_RULE, m_ruleColleague.get());
    m_workSpaceColleague->addColleague(WORKSPACE_TEST, m_testModelColleague.get());
    // Both trees draw the marks of unwritten edits from the workspace's one record of them.
    for (QWidget *area :
        { wrappedWidget(*m_projectBuilder, 0), wrappedWidget(*m_relationshipBuilder, 0) }) {
        if (auto *tree = qobject_cast<IdTreeArea *>(area))
            tree->setUnwrittenEdits(m_workSpaceColleague->unwrittenEdits());
    }

    m_commandColleague.reset(new CommandColleague(m_mainMediator.get()));

    m_mainMediator->setProjectCollegae(m_projectColleague.get());
    m_mainMediator->setWorskSpaceColleague(m_workSpaceColleague.get());
    // The workspace colleague and the test mediator refer to each other, so both links are set
    // once the two objects exist.
    m_workSpaceColleague->setTestMediator(m_testModelMediator.get());
    m_testModelMediator->setWorkSpaceColleague(m_workSpaceColleague.get());
    m_errorMediator->setWorkSpaceColleague(m_workSpaceColleague.get());
    m_mainMediator->setRelationshipColleague(m_relationshipColleague.get());
    m_mainMediator->setCommandColleague(m_commandColleague.get());

    if (WidgetWrapper *projectTree = m_projectBuilder->getWidgets().value(0))
        projectTree->setColleague(m_projectColleague.get());
}

void IDEDirector::initializeErrorMediator()
{
    m_errorMediator.reset(new ErrorMediator(m_informationBuilder.get()));
    m_errorColleague.reset(new ErrorColleague(m_errorMediator.get()));
    m_classColleague.reset(new ClassColleague(m_errorMediator.get()));
    m_parameterColleague.reset(new ParameterColleague(m_errorMediator.get()));
    m_relationColleague.reset(new RelationColleague(m_errorMediator.get()));
    m_ruleColleague.reset(new RuleColleague(m_errorMediator.get()));

    m_errorMediator->setClassColleague(m_classColleague.get());
    m_errorMediator->setErrorColleague(m_errorColleague.get());
    m_errorMediator->setParameterColleague(m_parameterColleague.get());
    m_errorMediator->setRelationColleague(m_relationColleague.get());
    m_errorMediator->setRuleColleague(m_ruleColleague.get());

    // The information builder's wrappers are taken by position: 0 for the error list here, 1 for
    // the console in the test setup. If their order changed, the error colleague would hold no
    // list, since its cast refuses any other widget.
    m_errorColleague->setErrorWidget(wrappedWidget(*m_informationBuilder, 0));
}

void IDEDirector::initializeTestModelMediators()
{
    m_testModelMediator.reset(new TestModelMediator(m_informationBuilder.get()));
    m_consoleColleague.reset(new ConsoleColleague(m_testModelMediator.get()));
    m_testModelColleague.reset(new TestModelColleague(m_testModelMediator.get()));
    m_mainIDEColleague.reset(new MainIDEColleague(m_testModelMediator.get()));

    m_consoleColleague->setConsoleWidget(wrappedWidget(*m_informationBuilder, 1));

    m_testModelMediator->setConsoleColleague(m_consoleColleague.get());
    m_testModelMediator->setTestModelColleague(m_testModelColleague.get());
    m_testModelMediator->setErrorColleague(m_errorColleague.get());
    m_testModelMediator->setMainIDEColleague(m_mainIDEColleague.get());
}

void IDEDirector::initializeViewModeWindow()
{
    m_projectViewManager.reset(new ProjectViewManager(m_projectBuilder->getFreeWindow()));
    m_relationshipViewManager.reset(
        new RelationshipViewManager(m_relationshipBuilder->getFreeWindow()));
    m_informationViewManager.reset(
        new InformationViewManager(m_informationBuilder->getFreeWindow()));
    // setMediator is called through the concrete pointer, because the member that takes ownership
    // has the base type.
    auto *workSpaceViewManager = new WorkSpaceViewManager(m_workSpaceBuilder->getFreeWindow());
    workSpaceViewManager->setMediator(m_mainMediator.get());
    m_workSpaceViewManager.reset(workSpaceViewManager);
}

void IDEDirector::setToolCollection(QList<QAction *> n_actions)
{
    m_toolCollection = n_actions;
    if (m_mainIDEColleague)
        m_mainIDEColleague->setActionTools(m_toolCollection);
}

BaseViewManager *IDEDirector::getViewProjectManager()
{
    return m_projectViewManager.get();
}

BaseViewManager *IDEDirector::getViewRelationshipManager()
{
    return m_relationshipViewManager.get();
}

BaseViewManager *IDEDirector::getViewInformationManager()
{
    return m_informationViewManager.get();
}

BaseViewManager *IDEDirector::getWorkSpaceViewManagerManager()
{
    return m_workSpaceViewManager.get();
}

SelkoClass *IDEDirector::activeClass() const
{
    // Null both before Constructor and when the mediator has no model; the callers treat the two
    // alike.
    return m_mainMediator ? m_mainMediator->getSelkoClass() : nullptr;
}

void IDEDirector::addTab()
{
    SelkoClass *active = activeClass();
    if (!active)
        return;
    // A read of the test kind for the model's root class, sent through the project colleague. The
    // command lives on the stack, so no receiver may keep its address beyond the call.
    CommandItem command(CRUD_READ, WORKSPACE_TEST, active->getId());
    m_projectColleague->send(&command);
}

bool IDEDirector::save()
{
    // Evaluated left to right: without a model, or after a refused save, the check is not reached,
    // so its clearing of the error list cannot wipe the messages that explain the refusal.
    return activeClass() && m_commandColleague->save() && checkForSave();
}

bool IDEDirector::checkForSave()
{
    SelkoClass *active = activeClass();
    if (!active)
        return false;
    m_errorColleague->clear();
    return checkData(active);
}

IDEDirector::SaveAllResult IDEDirector::saveAll()
{
    SelkoClass *active = activeClass();
    if (!active)
        return SaveAllResult::REFUSED;
    // Cleared before the tabs are saved, not after, so that this step does not wipe what a
    // refusing tab reports.
    m_errorColleague->clear();
    const bool everyTabSaved = m_commandColleague->saveAll();
    // Runs even when a tab was refused, and an error in the model outweighs that:
    // SOME_TABS_REFUSED is returned only for a model that passed the check.
    if (!checkData(active))
        return SaveAllResult::REFUSED;
    return everyTabSaved ? SaveAllResult::EVERY_TAB_SAVED : SaveAllResult::SOME_TABS_REFUSED;
}

void IDEDirector::modelWritten()
{
    if (m_workSpaceColleague)
        m_workSpaceColleague->noteModelWritten();
}

bool IDEDirector::debug()
{
    SelkoClass *active = activeClass();
    // Unlike checkForSave, this does not clear the list first, so the rows are added to those
    // already there.
    return active && checkData(active);
}

void IDEDirector::run()
{
    if (m_workSpaceColleague)
        m_workSpaceColleague->runCurrentTest();
}

void IDEDirector::showGraph()
{
    if (m_workSpaceColleague)
        m_workSpaceColleague->showCurrentGraph();
}

void IDEDirector::filterResultTest()
{
    if (m_workSpaceColleague)
        m_workSpaceColleague->filterCurrentTest();
}

void IDEDirector::clearResultTest()
{
    if (m_workSpaceColleague)
        m_workSpaceColleague->clearCurrentTest();
}

// Runs the class's integrity check and adds one row for each message. Only an error makes the
// result false: two warnings and an information message give true, and one error among them gives
// false. A null class counts as having no errors.
bool IDEDirector::checkData(SelkoClass *n_class)
{
    if (!n_class)
        return true;
    const QList<IntegrityMsg> messages = n_class->checkClassIntegrity().getIntegrityMsgs();
    bool noErrors = true;
    for (const IntegrityMsg &integrityMessage : messages) {
        // A local record for each message is enough, because the error colleague leaves the record
        // with its caller.
        MessageItem message(interpretMessageType(integrityMessage.getMsgType()), QString(),
            integrityMessageText(integrityMessage));
        if (m_errorColleague)
            m_errorColleague->addError(&message);
        if (integrityMessage.getMsgType() == IntegrityMsg::MSG_TYPE_ERROR)
            noErrors = false;
    }
    return noErrors;
}

// Joins the title for the message code with the names of the elements involved. The first reason
// is taken as the problem element and the others as connected to it: reasons A, B and C give the
// title, the problem wording with ": A. ", then the connected wording with ": B; C; ". Elements
// without a name are left out.
QString IDEDirector::integrityMessageText(const IntegrityMsg &n_message)
{
    QString detail;
    const QList<QSharedPointer<const BaseSelkoObj>> reasons = n_message.getMsgReasons();
    if (!reasons.isEmpty()) {
        const QString name = getObjectName(reasons.first());
        if (!name.isEmpty()) {
            detail += QLatin1Char(' ') + errorWordingText(TEXT_PROBLEM_ELEMENT)
                + QStringLiteral(": ") + name + QStringLiteral(". ");
        }
    }
    if (reasons.size() >= 2) {
        detail += errorWordingText(TEXT_CONNECTED_ELEMENTS) + QStringLiteral(": ");
        for (int index = 1; index < reasons.size(); ++index) {
            const QString name = getObjectName(reasons.at(index));
            if (!name.isEmpty())
                detail += name + QStringLiteral("; ");
        }
    }
    return getIntegrityErrorTitle(n_message.getMsgCode()) + detail;
}

QString IDEDirector::getIntegrityErrorTitle(int n_code)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    // Message codes count from the dictionary's integrity key: if that key were 500, code 3 would
    // read entry 503.
    return errors->getErrorById(errors->getSelkoIntegrityBeginKey() + n_code);
}

MessageType IDEDirector::interpretMessageType(IntegrityMsg::MsgType n_type)
{
    switch (n_type) {
    case IntegrityMsg::MSG_TYPE_WARNING:
        return MESSAGE_WARNING;
    case IntegrityMsg::MSG_TYPE_ERROR:
        return MESSAGE_ERROR;
    default:
        // Information, and any kind the check may add later: never lost, never blocking.
        return MESSAGE_INFORMATION;
    }
}

// Picks the text that names an element: its short name at any length, else a relation's code or
// another element's description, cut to 50 characters plus three dots. A text of 60 characters
// thus becomes 53, while one of 50 stays whole. The result is empty for null or when there is no
// such text.
QString IDEDirector::getObjectName(QSharedPointer<BaseSelkoObj const> n_object)
{
    if (!n_object)
        return QString();
    if (!n_object->getShortName().isEmpty())
        return n_object->getShortName();
    QString text;
    if (n_object->getSelkoObjectType() == OBJECT_RELATION) {
        // The object's kind alone does not prove its class, so a failed cast gives an empty name
        // instead of a null access.
        const auto *relation = dynamic_cast<const RelationVertex *>(n_object.data());
        if (!relation)
            return QString();
        text = relation->getCode();
    } else {
        text = n_object->getDescription();
    }
    if (text.size() > OBJECT_NAME_LENGTH)
        text = text.left(OBJECT_NAME_LENGTH) + QStringLiteral("...");
    return text;
}

void IDEDirector::retranslateUI()
{
    // One test stands for all five colleagues: Constructor makes them together, so when this one
    // exists the others do too.
    if (m_projectColleague) {
        m_projectColleague->retranslate();
        m_relationshipColleague->retranslate();
        m_errorColleague->retranslate();
        m_consoleColleague->retranslate();
        m_workSpaceColleague->retranslate();
    }
    m_projectBuilder->retranslate();
    m_informationBuilder->retranslate();
    m_relationshipBuilder->retranslate();
}

void IDEDirector::clear()
{
    m_projectBuilder->clear();
    m_relationshipBuilder->clear();
    // The workspace builder, the colleagues and the view managers do not exist until Constructor
    // makes them, hence the tests from here on.
    if (m_workSpaceBuilder)
        m_workSpaceBuilder->clear();
    if (m_workSpaceColleague)
        m_workSpaceColleague->forgetModel();
    for (BaseViewManager *viewManager :
        { m_projectViewManager.get(), m_relationshipViewManager.get(),
            m_informationViewManager.get(), m_workSpaceViewManager.get() }) {
        if (viewManager)
            viewManager->setData(nullptr);
    }
    // Cleared last, so that a row added during the steps above would go too.
    if (m_errorColleague)
        m_errorColleague->clear();
}
