/*
 * Runs the main window: it builds the menus, the toolbar and the central area, and turns user
 * actions into calls on the controller and the director. Most commands go through the controller,
 * and the slots that can meet an ExceptionSelko show it in a message box. Project actions are
 * switched here as a group, while the test actions are handed to the controller. Captions come
 * from a numbered text table and are written again whenever a translator changes. An accepted
 * close destroys the controller and then the director, so the slots check for null before using
 * either.
 */
#include "frmMainIDE.h"
#include "ui_frmMainIDE.h"

#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "FileCantOpenExceptionSelko.h"
#include "MainTitle.h"
#include "dAboutProgram.h"
#include "dEditModelInformation.h"
#include "framework/BaseViewManager.h"
#include "framework/ControllerActionProject.h"
#include "framework/IDEDirector.h"
#include "framework/MainController.h"
#include "framework/UserMessageBox.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLocale>
#include <QToolBar>

namespace {

// Offsets of the main window's texts in the interface text table.
enum MainTextOffset {
    // mainText() adds each value to the table's begin key, so TEXT_SAVE reads the entry 11 places
    // after it. Renumbering a value here silently selects another text.
    TEXT_FILE = 1,
    TEXT_TOOLS = 3,
    TEXT_WINDOW = 5,
    TEXT_HELP = 6,
    TEXT_CREATE_PROJECT = 7,
    TEXT_OPEN_PROJECT = 8,
    TEXT_RECENT_PROJECTS = 9,
    TEXT_CLOSE_PROJECT = 10,
    TEXT_SAVE = 11,
    TEXT_SAVE_AS = 12,
    TEXT_SAVE_ALL = 13,
    TEXT_EXIT = 14,
    TEXT_TEST_MODEL = 15,
    TEXT_VIEW = 16,
    TEXT_PROJECT_WINDOW = 17,
    TEXT_RELATIONS_WINDOW = 18,
    TEXT_CONSOLE_WINDOW = 19,
    TEXT_HISTORY_WINDOW = 20,
    TEXT_ERRORS_WINDOW = 21,
    // The TAB texts serve toggleWindow(), which shows them on a menu entry while its window is not
    // inside the main window.
    TEXT_PROJECT_TAB = 30,
    TEXT_RELATIONS_TAB = 40,
    TEXT_CONSOLE_TAB = 50,
    TEXT_ERRORS_TAB = 70,
    TEXT_RUN = 81,
    TEXT_SHOW_GRAPH = 82,
    TEXT_SHOW_RESULTS_ONLY = 83,
    TEXT_CLEAR_RESULTS = 84,
    TEXT_DEBUG = 85
};

// Offsets of the main window's texts in the user-interface group of the error text table.
enum ErrorTextOffset { ERROR_TITLE = 1 };

const QString TRANSLATION_DIRECTORY = QStringLiteral(":/translation");
const QString LANGUAGE_ENGLISH = QStringLiteral("eng");
const QString LANGUAGE_RUSSIAN = QStringLiteral("ru");
// Equals neither of the two codes above, but switchTranslator() compares only with "eng", so this
// value loads the Russian catalogues just as "ru" does.
const QString LANGUAGE_AT_START = QStringLiteral("rus");

} // namespace

frmMainIDE::frmMainIDE(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::frmMainIDE)
{
    // The window's icons and catalogues live in this static library.
    Q_INIT_RESOURCE(lunor_images);
    // Both resources must be registered before the icon and catalogue paths starting with ":/" are
    // first looked up further down.
    Q_INIT_RESOURCE(lunor_translations);

    // Also connects the slots named on_object_signal to the form's actions. The toolbar's actions
    // do not exist yet at this point, so initializationAction() connects them by hand.
    ui->setupUi(this);
    ui->mWindowViewHistoryType->setVisible(false);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/logo.ico")));
    ui->menubar->setContextMenuPolicy(Qt::PreventContextMenu);

    m_toolBar = new QToolBar(QStringLiteral(" "), this);
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    // With this policy a right click is not passed on to the main window, whose own context menu
    // could hide the toolbar.
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);

    auto *central = new QWidget(this);
    auto *centralLayout = new QGridLayout(central);
    // The director comes first because the controller is built on a plain pointer to it and does
    // not keep it alive.
    m_director = std::make_unique<IDEDirector>();
    m_mainController = std::make_unique<MainController>(m_director.get());
    centralLayout->addLayout(m_director->Constructor(parentWidget()), 0, 0);
    setCentralWidget(central);

    // The order matters: the toolbar takes the actions made here, and setLanguageTitle() writes to
    // m_saveAllAction, which is also made here.
    initializationAction();
    initializeToolBar();
    setLanguageTitle();
    createLanguageActionGroup();
    // These entries are only hidden. Saving all tabs stays within reach through the toolbar, whose
    // m_saveAllAction is an action of its own.
    ui->mRecentlyOpenProject->setVisible(false);
    ui->mSaveAllTabProject->setVisible(false);
    ui->mLanguagesView->menuAction()->setVisible(false);
    // Runs after createLanguageActionGroup(), which may already have chosen a language from the
    // system locale, so this call settles the language at start.
    changeLanguage(LANGUAGE_AT_START);
}

// Defaulted here and not in the header because deleting the owned director and controller needs
// their complete types.
frmMainIDE::~frmMainIDE() = default;

// Qt sends LanguageChange when a translator is installed or removed, so switchTranslator() never
// has to call retranslateUI() itself. The director is checked because closeEvent() may already
// have destroyed it.
void frmMainIDE::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUI();
        if (m_director)
            m_director->retranslateUI();
    }
    QMainWindow::changeEvent(event);
}

QString frmMainIDE::mainText(int n_offset)
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    return texts->getTextById(texts->getMainInterfaceBeginKey() + n_offset);
}

// The window is the parent and so deletes the action. The text stays empty until
// setTextAndToolTip() fills it, and the "tool" names keep these actions apart from the form's own.
QAction *frmMainIDE::createToolAction(const char *n_objectName, const QString &n_iconPath)
{
    auto *action = new QAction(QIcon(n_iconPath), QString(), this);
    action->setObjectName(QString::fromLatin1(n_objectName));
    return action;
}

void frmMainIDE::initializationAction()
{
    m_createAction = createToolAction(
        "toolCreateProject", QStringLiteral(":/prog/Images/24x24/create model.png"));
    m_openAction
        = createToolAction("toolOpenProject", QStringLiteral(":/prog/Images/24x24/open model.png"));
    m_closeAction = createToolAction(
        "toolCloseProject", QStringLiteral(":/prog/Images/24x24/close model.png"));
    m_saveAction
        = createToolAction("toolSaveTabProject", QStringLiteral(":/prog/Images/24x24/save.png"));
    m_saveAsAction
        = createToolAction("toolSaveAsProject", QStringLiteral(":/prog/Images/24x24/save as.png"));
    m_saveAllAction = createToolAction(
        "toolSaveAllTabProject", QStringLiteral(":/prog/Images/24x24/save all.png"));
    m_debugAction = createToolAction("toolDebug", QStringLiteral(":/prog/Images/24x24/debug.png"));
    m_runAction = createToolAction("toolRun", QStringLiteral(":/prog/Images/24x24/run.png"));
    m_clearAction
        = createToolAction("toolClearResultTest", QStringLiteral(":/prog/Images/24x24/clear.png"));
    m_filterAction = createToolAction(
        "toolFilterResultTest", QStringLiteral(":/prog/Images/24x24/filter.png"));
    m_graphAction = createToolAction("toolGraph", QStringLiteral(":/prog/Images/24x24/graph.png"));

    setTextAndToolTip(m_createAction, mainText(TEXT_CREATE_PROJECT));
    setTextAndToolTip(m_openAction, mainText(TEXT_OPEN_PROJECT));
    setTextAndToolTip(m_closeAction, mainText(TEXT_CLOSE_PROJECT));
    setTextAndToolTip(m_saveAction, mainText(TEXT_SAVE));
    setTextAndToolTip(m_saveAsAction, mainText(TEXT_SAVE_AS));
    setTextAndToolTip(m_saveAllAction, mainText(TEXT_SAVE_ALL));
    setTextAndToolTip(m_debugAction, mainText(TEXT_DEBUG));
    setTextAndToolTip(m_runAction, mainText(TEXT_RUN));
    setTextAndToolTip(m_clearAction, mainText(TEXT_CLEAR_RESULTS));
    setTextAndToolTip(m_filterAction, mainText(TEXT_SHOW_RESULTS_ONLY));
    setTextAndToolTip(m_graphAction, mainText(TEXT_SHOW_GRAPH));

    // Each toolbar action shares the slot of its menu entry where there is one, so both ways run
    // the same code.
    connect(m_createAction, &QAction::triggered, this, &frmMainIDE::on_mCreateProject_triggered);
    connect(m_openAction, &QAction::triggered, this, &frmMainIDE::on_mOpenProject_triggered);
    connect(m_closeAction, &QAction::triggered, this, &frmMainIDE::on_mCloseProject_triggered);
    connect(m_saveAction, &QAction::triggered, this, &frmMainIDE::on_mSaveTabProject_triggered);
    connect(m_saveAsAction, &QAction::triggered, this, &frmMainIDE::on_mSaveAsProject_triggered);
    connect(
        m_saveAllAction, &QAction::triggered, this, &frmMainIDE::on_mSaveAllTabProject_triggered);
    connect(m_debugAction, &QAction::triggered, this, &frmMainIDE::on_mDebug_triggered);
    connect(m_runAction, &QAction::triggered, this, &frmMainIDE::on_mRun_triggered);
    connect(m_clearAction, &QAction::triggered, this, &frmMainIDE::onClearResultTest);
    connect(m_filterAction, &QAction::triggered, this, &frmMainIDE::onFilterResultTest);
    connect(m_graphAction, &QAction::triggered, this, &frmMainIDE::on_mGraph_triggered);

    // Create and open are in neither list, so setDisabledAction() leaves them usable when no
    // project is open. The test actions are kept apart because the presence of a project alone
    // does not decide their state.
    m_projectToolActions
        = { m_debugAction, m_closeAction, m_saveAction, m_saveAsAction, m_saveAllAction };
    m_testToolActions = { m_filterAction, m_clearAction, m_runAction, m_graphAction };
}

// Needs the actions and lists from initializationAction() as well as the controller, which
// receives the test actions here.
void frmMainIDE::initializeToolBar()
{
    m_toolBar->addAction(m_createAction);
    m_toolBar->addAction(m_openAction);
    m_toolBar->addAction(m_closeAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_saveAction);
    m_toolBar->addAction(m_saveAsAction);
    m_toolBar->addAction(m_saveAllAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_debugAction);
    m_toolBar->addAction(m_runAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_clearAction);
    m_toolBar->addAction(m_filterAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_graphAction);
    m_toolBar->addSeparator();

    // The test actions follow the current editor tab through the work area.
    for (QAction *action : qAsConst(m_testToolActions))
        m_mainController->addActionTools(action);
    // New actions start out enabled, so this leaves only create and open usable until a project is
    // there.
    setInitializeDisabledAction();
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

// The flag is inverted on its way to Qt: setDisabledAction(false), as after a successful load,
// calls setEnabled(true). Only the toolbar's project actions are touched, not the form's menu
// entries.
void frmMainIDE::setDisabledAction(bool n_disabled)
{
    for (QAction *action : qAsConst(m_projectToolActions))
        action->setEnabled(!n_disabled);
}

void frmMainIDE::setInitializeDisabledAction()
{
    m_runAction->setEnabled(false);
    m_graphAction->setEnabled(false);
    m_filterAction->setEnabled(false);
    m_clearAction->setEnabled(false);
    setDisabledAction(true);
}

// Goes through closeEvent(), so leaving by the menu can be refused in the same way as closing the
// window.
void frmMainIDE::on_mExit_triggered()
{
    close();
}

void frmMainIDE::on_mStatistics_triggered() { }

// One runner is shared by all instances of the window. It is created on first use and returned by
// reference so that setDialogRunner() can replace it in place.
frmMainIDE::DialogRunner &frmMainIDE::dialogRunner()
{
    static DialogRunner runner;
    return runner;
}

// Setting an empty runner brings back the plain exec() of runDialog().
void frmMainIDE::setDialogRunner(DialogRunner n_runner)
{
    dialogRunner() = std::move(n_runner);
}

// The callers keep their dialogs on the stack, so a runner must be done with the dialog when it
// returns and must not store the reference. Its result stands in for that of exec().
int frmMainIDE::runDialog(QDialog &n_dialog)
{
    if (dialogRunner())
        return dialogRunner()(n_dialog);
    return n_dialog.exec();
}

void frmMainIDE::on_mAboutProgram_triggered()
{
    dAboutProgram dialog;
    runDialog(dialog);
}

// The dialog is shown empty and its entries are not kept: the model is not changed here.
void frmMainIDE::on_mAboutModel_triggered()
{
    dEditModelInformation dialog;
    runDialog(dialog);
}

void frmMainIDE::on_aShowToolsPanel_triggered(bool checked)
{
    m_toolBar->setVisible(checked);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
}

// Same scheme as mainText(), but with the error dictionary and its own begin key, so the two sets
// of offsets must not be mixed.
QString frmMainIDE::errorText(int n_offset)
{
    ErrorDictionary *errors = ErrorDictionary::Instance();
    return errors->getTextById(errors->getSelkoIDEBeginKey() + n_offset);
}

void frmMainIDE::showError(const ExceptionSelko &n_error)
{
    UserMessageBox::showError(this, errorText(ERROR_TITLE), n_error);
}

void frmMainIDE::on_mCreateProject_triggered()
{
    // The controller is null once closeEvent() has let the window close; a slot that still fires
    // then does nothing.
    if (!m_mainController)
        return;
    // Qt does not support exceptions passing through its event loop, so a slot has to deal with
    // them before it returns.
    try {
        m_mainController->CreateProject();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
    setDisabledAction(false);
}

void frmMainIDE::on_mOpenProject_triggered()
{
    if (!m_mainController)
        return;
    try {
        // A false result or an exception leaves the actions as they were, so a project that is
        // already open keeps its commands enabled.
        if (m_mainController->LoadProject())
            setDisabledAction(false);
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void frmMainIDE::on_mCloseProject_triggered()
{
    if (!m_mainController)
        return;
    try {
        // The controller must agree before anything is cleared. On false the director keeps its
        // contents and the project actions stay enabled.
        if (m_mainController->closeAllModel()) {
            m_director->clear();
            setDisabledAction(true);
        }
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

// Shared by the two save slots: true saves all tabs, false calls the controller's plain Save().
// Both treat a file that cannot be opened alike.
void frmMainIDE::saveModel(bool n_allTabs)
{
    if (!m_mainController)
        return;
    try {
        if (n_allTabs)
            m_mainController->SaveAllModel();
        else
            m_mainController->Save();
    } catch (const FileCantOpenExceptionSelko &) {
        // Tells the user first and then offers another place to save. The handler below does not
        // cover what is thrown inside this one, but the save-as slot has its own try block, and a
        // failure there does not lead back here.
        ControllerActionProject::tellCannotWriteHere(this);
        on_mSaveAsProject_triggered();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void frmMainIDE::on_mSaveTabProject_triggered()
{
    saveModel(false);
}

void frmMainIDE::on_mSaveAllTabProject_triggered()
{
    saveModel(true);
}

void frmMainIDE::on_mSaveAsProject_triggered()
{
    if (!m_mainController)
        return;
    try {
        m_mainController->SaveModelAs();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void frmMainIDE::closeEvent(QCloseEvent *event)
{
    // Starts as true so that a further close event, arriving when the controller is already gone,
    // is let through.
    bool closed = true;
    if (m_mainController) {
        try {
            closed = m_mainController->closeAllModel();
        } catch (const ExceptionSelko &error) {
            showError(error);
            // An error while closing the models counts as a refusal, so the window stays open and
            // the models are not lost with it.
            closed = false;
        }
    }
    if (!closed) {
        // Ignoring the event keeps the window open. The return comes before the teardown, so
        // controller and director are still there for further work.
        event->ignore();
        return;
    }
    // The controller only borrows the director: it goes before it.
    m_mainController.reset();
    // From here on both pointers are null, which is what the checks in the slots and in
    // changeEvent() rely on.
    m_director.reset();
    QMainWindow::closeEvent(event);
}

void frmMainIDE::on_mDebug_triggered()
{
    if (!m_mainController)
        return;
    try {
        m_mainController->debug();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

// The toolbar's run action was handed to the controller by initializeToolBar(), so
// setDisabledAction() does not enable it, unlike the debug action.
void frmMainIDE::on_mRun_triggered()
{
    if (!m_mainController)
        return;
    try {
        m_mainController->run();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void frmMainIDE::on_mGraph_triggered()
{
    if (!m_mainController)
        return;
    try {
        m_mainController->showGraph();
    } catch (const ExceptionSelko &error) {
        showError(error);
    }
}

void frmMainIDE::onClearResultTest()
{
    if (m_mainController)
        m_mainController->clearResultTest();
}

void frmMainIDE::onFilterResultTest()
{
    if (m_mainController)
        m_mainController->filterResultTest();
}

void frmMainIDE::on_mTestModel_triggered()
{
    if (m_director)
        m_director->addTab();
}

// The checked flag is ignored, since toggleWindow() asks the view manager for the resulting state.
// Without a director the manager is null and toggleWindow() returns at once.
void frmMainIDE::on_mWindowViewProjectType_triggered(bool)
{
    toggleWindow(m_director ? m_director->getViewProjectManager() : nullptr, WINDOW_PROJECT,
        ui->mWindowViewProjectType, TEXT_PROJECT_WINDOW, TEXT_PROJECT_TAB);
}

void frmMainIDE::on_mWindowViewRelationType_triggered()
{
    toggleWindow(m_director ? m_director->getViewRelationshipManager() : nullptr,
        WINDOW_RELATIONSHIP, ui->mWindowViewRelationType, TEXT_RELATIONS_WINDOW,
        TEXT_RELATIONS_TAB);
}

void frmMainIDE::on_mWindowViewConsoleType_triggered()
{
    // Console and error list share one view manager; the window type passed along tells it which
    // of the two to move.
    toggleWindow(m_director ? m_director->getViewInformationManager() : nullptr, WINDOW_CONSOLE,
        ui->mWindowViewConsoleType, TEXT_CONSOLE_WINDOW, TEXT_CONSOLE_TAB);
}

void frmMainIDE::on_mWindowViewErrorType_triggered()
{
    toggleWindow(m_director ? m_director->getViewInformationManager() : nullptr, WINDOW_ERROR,
        ui->mWindowViewErrorType, TEXT_ERRORS_WINDOW, TEXT_ERRORS_TAB);
}

// Switches the window's place and then renames its menu entry to match. For the project window the
// entry shows text 17 when the window ends up inside and text 30 otherwise. setLanguageTitle()
// writes the inside texts at start.
void frmMainIDE::toggleWindow(BaseViewManager *n_viewManager, TypeWorkWindow n_typeWorkWindow,
    QAction *n_entry, int n_windowTextOffset, int n_tabTextOffset)
{
    if (!n_viewManager)
        return;
    n_viewManager->changeViewMode(n_typeWorkWindow);
    // Asked after the change, so the caption follows the state actually reached and not the one
    // expected.
    const bool inside = n_viewManager->isInside(n_typeWorkWindow);
    setTextAndToolTip(n_entry, mainText(inside ? n_windowTextOffset : n_tabTextOffset));
}

// The action's data holds the language code that createLanguageActionGroup() stored there.
void frmMainIDE::slotLanguageChanged(QAction *action)
{
    if (action)
        changeLanguage(action->data().toString());
}

// Qt keeps only pointers to installed translators, so the two passed here are members that live on
// after the call.
void frmMainIDE::changeLanguage(const QString &n_language)
{
    switchTranslator(m_programTranslator, m_qtTranslator, n_language);
}

void frmMainIDE::switchTranslator(
    QTranslator &n_programTranslator, QTranslator &n_qtTranslator, const QString &n_language)
{
    // Both are removed first, whichever language follows. Otherwise a change to English would
    // leave the toolkit's Russian texts installed. Removing a translator that is not installed
    // does no harm.
    QCoreApplication::removeTranslator(&n_programTranslator);
    QCoreApplication::removeTranslator(&n_qtTranslator);

    if (n_language == LANGUAGE_ENGLISH) {
        // There is no catalogue of the toolkit's own texts for English: they are English.
        if (n_programTranslator.load(QStringLiteral("IDE_eng"), TRANSLATION_DIRECTORY))
            QCoreApplication::installTranslator(&n_programTranslator);
    } else {
        // The two catalogues are loaded independently, so one that is missing does not keep the
        // other from being installed. Texts without a catalogue appear as written in the source.
        if (n_programTranslator.load(QStringLiteral("IDE_ru"), TRANSLATION_DIRECTORY))
            QCoreApplication::installTranslator(&n_programTranslator);
        if (n_qtTranslator.load(QStringLiteral("qtbase_ru"), TRANSLATION_DIRECTORY))
            QCoreApplication::installTranslator(&n_qtTranslator);
    }

    // Built after the installation, so tr() already answers from the new catalogue. The language
    // code is appended as it is, for example "ru".
    ui->statusbar->showMessage(tr("Current Language changed to ") + n_language);
}

// Gives each entry of the language menu its code, puts them into one exclusive group and
// preselects the entry that matches the system locale.
void frmMainIDE::createLanguageActionGroup()
{
    const QString localeName = QLocale::system().name();
    // The part before the last underscore is the language: "ru_RU" gives "ru". A name without one,
    // such as "C", gives an empty string, which matches no entry.
    const int separatorAt = localeName.lastIndexOf(QLatin1Char('_'));
    const QString systemLanguage = separatorAt < 0 ? QString() : localeName.left(separatorAt);

    m_languageActionGroup = new QActionGroup(ui->mLanguagesView);
    const QList<QAction *> languageActions = ui->mLanguagesView->actions();
    for (QAction *action : languageActions) {
        // Told apart by identity, not by caption: a caption is already translated when a
        // catalogue is installed.
        const QString language = action == ui->mRusLang ? LANGUAGE_RUSSIAN : LANGUAGE_ENGLISH;
        action->setData(language);
        if (systemLanguage == language) {
            // setChecked() does not emit triggered(), and the group is connected only after the
            // loop, so the language has to be changed by an explicit call.
            action->setChecked(true);
            changeLanguage(language);
            if (!action->icon().isNull())
                setWindowIcon(action->icon());
        }
        m_languageActionGroup->addAction(action);
    }
    m_languageActionGroup->setExclusive(true);
    connect(
        m_languageActionGroup, &QActionGroup::triggered, this, &frmMainIDE::slotLanguageChanged);
}

// Called for each LanguageChange event, so it must be repeatable: it only sets texts and creates
// or connects nothing.
void frmMainIDE::retranslateUI()
{
    setLanguageTitle();
    ui->retranslateUi(this);
    // Comes after the form's retranslateUi(), which may write a window title of its own.
    setWindowTitle(getMainTitle(false));

    // The toolbar's actions are not part of the form, so they are renamed one by one.
    // m_saveAllAction is missing here because setLanguageTitle() has already set it.
    setTextAndToolTip(m_debugAction, mainText(TEXT_DEBUG));
    setTextAndToolTip(m_runAction, mainText(TEXT_RUN));
    setTextAndToolTip(m_graphAction, mainText(TEXT_SHOW_GRAPH));
    setTextAndToolTip(m_closeAction, mainText(TEXT_CLOSE_PROJECT));
    setTextAndToolTip(m_saveAction, mainText(TEXT_SAVE));
    setTextAndToolTip(m_saveAsAction, mainText(TEXT_SAVE_AS));
    setTextAndToolTip(m_filterAction, mainText(TEXT_SHOW_RESULTS_ONLY));
    setTextAndToolTip(m_clearAction, mainText(TEXT_CLEAR_RESULTS));
    setTextAndToolTip(m_openAction, mainText(TEXT_OPEN_PROJECT));
    setTextAndToolTip(m_createAction, mainText(TEXT_CREATE_PROJECT));
}

// Runs in the constructor and again on each language change. Menus and actions look alike here
// because the overloads of setTextAndToolTip() pick the right setter by type.
void frmMainIDE::setLanguageTitle()
{
    setTextAndToolTip(ui->mCreateProject, mainText(TEXT_CREATE_PROJECT));
    setTextAndToolTip(ui->mOpenProject, mainText(TEXT_OPEN_PROJECT));
    setTextAndToolTip(ui->mExit, mainText(TEXT_EXIT));
    setTextAndToolTip(ui->mFile, mainText(TEXT_FILE));
    setTextAndToolTip(ui->mHelp, mainText(TEXT_HELP));
    setTextAndToolTip(ui->mCloseProject, mainText(TEXT_CLOSE_PROJECT));
    setTextAndToolTip(ui->mRecentlyOpenProject, mainText(TEXT_RECENT_PROJECTS));
    setTextAndToolTip(ui->mSaveAllTabProject, mainText(TEXT_SAVE_ALL));
    setTextAndToolTip(ui->mSaveAsProject, mainText(TEXT_SAVE_AS));
    setTextAndToolTip(ui->mSaveTabProject, mainText(TEXT_SAVE));
    setTextAndToolTip(ui->mTestModel, mainText(TEXT_TEST_MODEL));
    setTextAndToolTip(ui->mTools, mainText(TEXT_TOOLS));
    setTextAndToolTip(ui->mWindows, mainText(TEXT_WINDOW));
    setTextAndToolTip(ui->mWindowView, mainText(TEXT_VIEW));
    setTextAndToolTip(ui->mWindowViewConsoleType, mainText(TEXT_CONSOLE_WINDOW));
    setTextAndToolTip(ui->mWindowViewErrorType, mainText(TEXT_ERRORS_WINDOW));
    setTextAndToolTip(ui->mWindowViewHistoryType, mainText(TEXT_HISTORY_WINDOW));
    setTextAndToolTip(ui->mWindowViewProjectType, mainText(TEXT_PROJECT_WINDOW));
    setTextAndToolTip(ui->mWindowViewRelationType, mainText(TEXT_RELATIONS_WINDOW));
    setTextAndToolTip(m_saveAllAction, mainText(TEXT_SAVE_ALL));
    setTextAndToolTip(ui->mDebug, mainText(TEXT_DEBUG));
    setTextAndToolTip(ui->mRun, mainText(TEXT_RUN));
    setTextAndToolTip(ui->mGraph, mainText(TEXT_SHOW_GRAPH));
}

// Both are written together because a tooltip, once set explicitly, no longer follows the action's
// text and would keep the old language.
void frmMainIDE::setTextAndToolTip(QAction *n_action, const QString &n_text)
{
    n_action->setText(n_text);
    n_action->setToolTip(n_text);
}

// A menu carries its caption as a title, not as a text, hence the separate overload.
void frmMainIDE::setTextAndToolTip(QMenu *n_menu, const QString &n_text)
{
    n_menu->setTitle(n_text);
    n_menu->setToolTip(n_text);
}
