#ifndef FRMMAINIDE_H
#define FRMMAINIDE_H

#include <QList>
#include <QMainWindow>
#include <QTranslator>

#include "framework/TypeWorkWindow.h"

#include <functional>
#include <memory>

class BaseViewManager;
class ExceptionSelko;
class IDEDirector;
class MainController;
class QAction;
class QDialog;
class QActionGroup;
class QMenu;
class QToolBar;

namespace Ui {
class frmMainIDE;
}

// The program's one main window: menus, tool bar, status bar and the interface language.
class frmMainIDE : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMainIDE(QWidget *parent = nullptr);
    ~frmMainIDE() override;

    // Runs the window's own modal dialogs; tests replace it so that no dialog blocks.
    // An empty runner brings back QDialog::exec.
    using DialogRunner = std::function<int(QDialog &)>;
    static void setDialogRunner(DialogRunner n_runner);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_mCreateProject_triggered();
    void on_mOpenProject_triggered();
    void on_mCloseProject_triggered();
    void on_mSaveTabProject_triggered();
    void on_mSaveAsProject_triggered();
    void on_mSaveAllTabProject_triggered();
    void on_mExit_triggered();
    void on_mTestModel_triggered();
    void on_mDebug_triggered();
    void on_mRun_triggered();
    void on_mGraph_triggered();
    void onClearResultTest();
    void onFilterResultTest();
    void on_mAboutProgram_triggered();
    void on_mAboutModel_triggered();
    void on_mStatistics_triggered();
    void on_aShowToolsPanel_triggered(bool checked);
    void on_mWindowViewProjectType_triggered(bool checked);
    void on_mWindowViewRelationType_triggered();
    void on_mWindowViewConsoleType_triggered();
    void on_mWindowViewErrorType_triggered();
    void slotLanguageChanged(QAction *action);

private:
    void initializationAction();
    void initializeToolBar();
    void setDisabledAction(bool n_disabled);
    void setInitializeDisabledAction();

    void changeLanguage(const QString &n_language);
    void switchTranslator(
        QTranslator &n_programTranslator, QTranslator &n_qtTranslator, const QString &n_language);
    void createLanguageActionGroup();
    void retranslateUI();
    void setLanguageTitle();
    void setTextAndToolTip(QAction *n_action, const QString &n_text);
    void setTextAndToolTip(QMenu *n_menu, const QString &n_text);

    QAction *createToolAction(const char *n_objectName, const QString &n_iconPath);
    // Moves an area between its tab and a free window; the menu entry names where it can go.
    void toggleWindow(BaseViewManager *n_viewManager, TypeWorkWindow n_typeWorkWindow,
        QAction *n_entry, int n_windowTextOffset, int n_tabTextOffset);
    static QString mainText(int n_offset);
    static QString errorText(int n_offset);
    void showError(const ExceptionSelko &n_error);
    void saveModel(bool n_allTabs);
    static DialogRunner &dialogRunner();
    static int runDialog(QDialog &n_dialog);

    // Declared before the form so that the form goes first when the window is destroyed.
    QTranslator m_programTranslator;
    QTranslator m_qtTranslator;
    std::unique_ptr<Ui::frmMainIDE> ui;
    // Declared after the form: the work area goes before the form's record.
    std::unique_ptr<IDEDirector> m_director;
    // Uses the director, so it goes first.
    std::unique_ptr<MainController> m_mainController;

    QActionGroup *m_languageActionGroup = nullptr;
    QToolBar *m_toolBar = nullptr;

    QAction *m_createAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_saveAllAction = nullptr;
    QAction *m_debugAction = nullptr;
    QAction *m_runAction = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_filterAction = nullptr;
    QAction *m_graphAction = nullptr;

    QList<QAction *> m_projectToolActions;
    QList<QAction *> m_testToolActions;
};

#endif // FRMMAINIDE_H
