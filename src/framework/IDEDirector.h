#ifndef IDEDIRECTOR_H
#define IDEDIRECTOR_H

#include "MessageType.h"
#include "objects/IntegrityMsg.h"

#include <QAction>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

class BaseSelkoObj;
class BaseViewManager;
class ClassColleague;
class CommandColleague;
class ConsoleColleague;
class ErrorColleague;
class ErrorMediator;
class InformationBuilder;
class MainIDEColleague;
class MainMediator;
class ParameterColleague;
class ProjectBuilder;
class ProjectColleague;
class RelationColleague;
class RelationshipBuilder;
class RelationshipColleague;
class RuleColleague;
class SelkoClass;
class TestModelColleague;
class TestModelMediator;
class WorkSpaceBuilder;
class WorkSpaceColleague;

// Assembles the work area of the main window (project tree left, editor tabs in the centre,
// relation tree right, error list and console below), wires every area to its colleague,
// and carries out the commands that concern the whole work area. It owns the builders (and
// so the areas), the view managers, the mediators and the colleagues.
class IDEDirector
{
public:
    IDEDirector();
    IDEDirector(const IDEDirector &) = delete;
    IDEDirector &operator=(const IDEDirector &) = delete;
    ~IDEDirector();

    // Builds the work area with the given parent; the layout goes into the main window's
    // central widget. Called once.
    QVBoxLayout *Constructor(QWidget *n_parent);
    void setToolCollection(QList<QAction *> n_actions);

    BaseViewManager *getViewProjectManager();
    BaseViewManager *getViewRelationshipManager();
    BaseViewManager *getViewInformationManager();
    BaseViewManager *getWorkSpaceViewManagerManager();

    // Opens the model test tab of the active class, or brings it forward.
    void addTab();
    // Save the current tab, or only check; false when no model is open, when the current tab's
    // editor refused, or when the integrity check of the active class found an error.
    bool save();
    bool debug();
    // What saving every tab came to: nothing may be written (no model is open, or the check
    // found an error), or the model may be written while some tabs refused and keep their edits
    // and messages, or every tab is in the model.
    enum class SaveAllResult { REFUSED, SOME_TABS_REFUSED, EVERY_TAB_SAVED };
    SaveAllResult saveAll();
    // What a save does once the tabs are in the model: the error list shows the messages of
    // the active class's check alone; false when no model is open or the check found an error.
    bool checkForSave();
    // The model is in its file: the tabs whose edits it holds lose their "*".
    void modelWritten();
    void run();
    void showGraph();
    void filterResultTest();
    void clearResultTest();
    // Lists the integrity messages of the class in the error list; false on an error.
    bool checkData(SelkoClass *n_class);
    void retranslateUI();
    // Empties every area after the open model was closed.
    void clear();

    // The error-list text of one integrity message: its text, then the element it is about
    // and the elements connected with it.
    static QString integrityMessageText(const IntegrityMsg &n_message);

private:
    void initializeMediators();
    void initializeErrorMediator();
    void initializeTestModelMediators();
    void initializeViewModeWindow();
    static QString getIntegrityErrorTitle(int n_code);
    static MessageType interpretMessageType(IntegrityMsg::MsgType n_type);
    static QString getObjectName(QSharedPointer<BaseSelkoObj const> n_object);
    SelkoClass *activeClass() const;

    QPointer<QVBoxLayout> m_mainLayout;
    QList<QAction *> m_toolCollection;

    std::unique_ptr<ProjectBuilder> m_projectBuilder;
    std::unique_ptr<InformationBuilder> m_informationBuilder;
    std::unique_ptr<RelationshipBuilder> m_relationshipBuilder;
    std::unique_ptr<WorkSpaceBuilder> m_workSpaceBuilder;

    std::unique_ptr<BaseViewManager> m_projectViewManager;
    std::unique_ptr<BaseViewManager> m_relationshipViewManager;
    std::unique_ptr<BaseViewManager> m_informationViewManager;
    std::unique_ptr<BaseViewManager> m_workSpaceViewManager;

    QSplitter *m_relationSplitter = nullptr;
    QSplitter *m_upperSplitter = nullptr;
    QSplitter *m_rightSplitter = nullptr;
    QPointer<QSplitter> m_topSplitter;

    std::unique_ptr<MainMediator> m_mainMediator;
    std::unique_ptr<ErrorMediator> m_errorMediator;
    std::unique_ptr<TestModelMediator> m_testModelMediator;

    std::unique_ptr<ErrorColleague> m_errorColleague;
    std::unique_ptr<ClassColleague> m_classColleague;
    std::unique_ptr<ParameterColleague> m_parameterColleague;
    std::unique_ptr<RelationColleague> m_relationColleague;
    std::unique_ptr<RuleColleague> m_ruleColleague;
    std::unique_ptr<ConsoleColleague> m_consoleColleague;
    std::unique_ptr<TestModelColleague> m_testModelColleague;
    std::unique_ptr<MainIDEColleague> m_mainIDEColleague;
    std::unique_ptr<ProjectColleague> m_projectColleague;
    std::unique_ptr<RelationshipColleague> m_relationshipColleague;
    std::unique_ptr<WorkSpaceColleague> m_workSpaceColleague;
    std::unique_ptr<CommandColleague> m_commandColleague;
};

#endif // IDEDIRECTOR_H
