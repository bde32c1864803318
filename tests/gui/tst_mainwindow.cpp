/*
 * Builds a real frmMainIDE for each test and checks its menus, actions, tool bar and texts from
 * the outside, finding the children by object name. init() shows the window and lets the event
 * loop deliver the start language; cleanup() destroys it, so changes made to one window do not
 * carry over to the next test. The data-driven tests hold the expected Russian texts, and the
 * language tests trigger the language actions and read the same objects again. Names, order and
 * wording are literals, so a renamed or moved entry in the form has to be changed here as well.
 */
#include "frmMainIDE.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <memory>

// The main window as the user finds it after start, and its language switch.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInRussian();
    void menuEntries_data();
    void menuEntries();
    void actions_data();
    void actions();
    void hiddenEntriesAreHiddenAndInert();
    void toolBarOrderAndStates();
    void toolActionsHaveIconsAndTableTexts();
    void showToolsPanelTogglesTheToolBar();
    void statisticsDoesNothing();
    void exitClosesTheWindow();
    void noLanguageCheckedWithoutRegionInLocale();
    void switchToEnglishAndBack();
    void languageChangeRestoresFormCaptions();

private:
    QAction *action(const char *n_name) const;
    QMenu *menu(const char *n_name) const;
    QStringList entryNames(const QList<QAction *> &n_actions) const;
    void trigger(const char *n_languageAction);

    // Owned here so that each test gets its own window, created in init() and released in
    // cleanup().
    std::unique_ptr<frmMainIDE> m_window;
};

QAction *tst_MainWindow::action(const char *n_name) const
{
    // findChild() searches the whole object tree below the window, so an action is found whether
    // it belongs to the window, a menu or the tool bar. A wrong name gives null, and the warning
    // names it before a caller that does not check runs into it.
    auto *found = m_window->findChild<QAction *>(QString::fromLatin1(n_name));
    if (!found)
        qWarning("no action %s", n_name);
    return found;
}

QMenu *tst_MainWindow::menu(const char *n_name) const
{
    return m_window->findChild<QMenu *>(QString::fromLatin1(n_name));
}

QStringList tst_MainWindow::entryNames(const QList<QAction *> &n_actions) const
{
    QStringList names;
    for (QAction *entry : n_actions) {
        // Separators are tested first and appear as "|", which lets one string list fix both the
        // entries and their grouping. An entry that opens a submenu is listed under the menu's
        // object name, not its action's. Hidden entries are included, since the action list does
        // not depend on visibility.
        if (entry->isSeparator())
            names << QStringLiteral("|");
        else if (entry->menu())
            names << entry->menu()->objectName();
        else
            names << entry->objectName();
    }
    return names;
}

void tst_MainWindow::trigger(const char *n_languageAction)
{
    // The name must belong to an existing action, as the result is used unchecked.
    action(n_languageAction)->trigger();
    // Qt passes a language change on to top-level widgets as a posted event, so the window's texts
    // are up to date only after the event loop has run.
    QCoreApplication::processEvents();
}

void tst_MainWindow::init()
{
    m_window = std::make_unique<frmMainIDE>();
    // The window has to be on screen, because later tests read isVisible() of the window and its
    // tool bar, which is false for children of a hidden window.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // As at start: the window's switch to Russian is delivered by the event loop.
    QCoreApplication::processEvents();
}

void tst_MainWindow::cleanup()
{
    // Destroys the window before the next init(). Without it, the assignment there would construct
    // the new window while the old one still existed.
    m_window.reset();
}

void tst_MainWindow::startsInRussian()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMainIDE"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lunor"));
    // The start reports "rus", while choosing the Russian entry later reports "ru", the value
    // stored in that action; switchToEnglishAndBack() expects the second form.
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Язык изменен на rus"));
    QCOMPARE(action("mWindowViewRelationType")->text(), QStringLiteral("Окно \"Отношения\""));
    // This text belongs to Qt itself, so it shows that the toolkit's Russian translation is loaded
    // along with the program's own.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->menuBar()->contextMenuPolicy(), Qt::PreventContextMenu);
}

void tst_MainWindow::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QStringList>("entries");

    // The empty menu name stands for the menu bar, for which menuEntries() compares only the
    // entries.
    QTest::newRow("menu bar") << QString() << QString() << QString()
                              << QStringList { "mFile", "mTools", "mView", "mWindows", "mHelp" };
    // Lists all entries, including mRecentlyOpenProject and mSaveAllTabProject, which
    // hiddenEntriesAreHiddenAndInert() expects to be invisible.
    QTest::newRow("file") << "mFile"
                          << "Файл"
                          << "Файл"
                          << QStringList { "mCreateProject", "mOpenProject", "mRecentlyOpenProject",
                                 "mCloseProject", "|", "mSaveTabProject", "mSaveAsProject",
                                 "mSaveAllTabProject", "|", "mExit" };
    QTest::newRow("tools") << "mTools"
                           << "Инструменты"
                           << "Инструменты"
                           << QStringList { "mTestModel", "|", "mDebug", "mRun", "|", "mAboutModel",
                                  "mStatistics", "mGraph" };
    // An empty tool tip is the expected value here and for the languages menu, as a QMenu does not
    // take its tool tip from its title.
    QTest::newRow("view") << "mView"
                          << "Вид" << QString() << QStringList { "aShowToolsPanel" };
    QTest::newRow("window") << "mWindows"
                            << "Окно"
                            << "Окно" << QStringList { "mWindowView", "mLanguagesView" };
    QTest::newRow("help") << "mHelp"
                          << "Справка"
                          << "Справка" << QStringList { "mAboutProgram" };
    QTest::newRow("window view") << "mWindowView"
                                 << "Вид"
                                 << "Вид"
                                 << QStringList { "mWindowViewProjectType",
                                        "mWindowViewRelationType", "mWindowViewConsoleType",
                                        "mWindowViewHistoryType", "mWindowViewErrorType" };
    QTest::newRow("languages") << "mLanguagesView"
                               << "Языки" << QString() << QStringList { "mRusLang", "mEngLang" };
}

void tst_MainWindow::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, toolTip);
    QFETCH(QStringList, entries);

    if (menu.isEmpty()) {
        QCOMPARE(entryNames(m_window->menuBar()->actions()), entries);
        return;
    }
    // The fetched string named menu hides the method of the same name, so the call has to go
    // through this.
    QMenu *found = this->menu(menu.toLatin1().constData());
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    QCOMPARE(found->toolTip(), toolTip);
    QCOMPARE(entryNames(found->actions()), entries);
}

void tst_MainWindow::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("toolTip");

    // Tool tips are given separately because they need not follow from the caption. A tool tip Qt
    // derives from the text loses the ampersand and the dots, yet "open" is expected to keep its
    // dots, and "graph" uses another verb than its caption.
    QTest::newRow("create") << "mCreateProject"
                            << "Создать проект..."
                            << "Ctrl+N"
                            << "Создать проект";
    QTest::newRow("open") << "mOpenProject"
                          << "&Открыть проект..."
                          << "Ctrl+O"
                          << "Открыть проект...";
    QTest::newRow("close") << "mCloseProject"
                           << "Закрыть проект"
                           << "Ctrl+X"
                           << "Закрыть проект";
    QTest::newRow("save") << "mSaveTabProject"
                          << "Сохранить"
                          << "Ctrl+S"
                          << "Сохранить";
    QTest::newRow("save as") << "mSaveAsProject"
                             << "Сохранить как..."
                             << "Ctrl+Shift+S"
                             << "Сохранить как...";
    QTest::newRow("exit") << "mExit"
                          << "Выход"
                          << "Ctrl+Q"
                          << "Выход";
    QTest::newRow("test model") << "mTestModel"
                                << "Тестирование модели"
                                << "F8"
                                << "Тестирование модели";
    QTest::newRow("debug") << "mDebug"
                           << "Отладка"
                           << "Shift+F5"
                           << "Отладка";
    QTest::newRow("run") << "mRun"
                         << "Запустить"
                         << "F5"
                         << "Запустить";
    QTest::newRow("graph") << "mGraph"
                           << "Отобразить граф"
                           << "F4"
                           << "Показать граф";
    QTest::newRow("model information") << "mAboutModel"
                                       << "Информация о модели"
                                       << "F2"
                                       << "Информация о модели";
    QTest::newRow("statistics") << "mStatistics"
                                << "Статистика"
                                << "F3"
                                << "Статистика";
    QTest::newRow("about") << "mAboutProgram"
                           << "О программе"
                           << "F1"
                           << "О программе";
    // From here on the actions have no shortcut, and an empty key sequence turns into an empty
    // string.
    QTest::newRow("tools panel") << "aShowToolsPanel"
                                 << "Панель инструментов" << QString() << "Панель инструментов";
    QTest::newRow("project window") << "mWindowViewProjectType"
                                    << "Окно \"Проект\"" << QString() << "Окно \"Проект\"";
    QTest::newRow("relation window") << "mWindowViewRelationType"
                                     << "Окно \"Отношения\"" << QString() << "Окно \"Отношения\"";
    QTest::newRow("console window") << "mWindowViewConsoleType"
                                    << "Окно \"Консоль\"" << QString() << "Окно \"Консоль\"";
    QTest::newRow("errors window") << "mWindowViewErrorType"
                                   << "Окно \"Ошибки\"" << QString() << "Окно \"Ошибки\"";
}

void tst_MainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, toolTip);

    QAction *found = action(name.toLatin1().constData());
    QVERIFY(found);
    QCOMPARE(found->text(), caption);
    // toString() uses the portable format by default, so "Ctrl+N" is expected whatever the
    // platform or the interface language.
    QCOMPARE(found->shortcut().toString(), shortcut);
    QCOMPARE(found->toolTip(), toolTip);
    QVERIFY(found->isVisible());
    QVERIFY(found->isEnabled());
}

void tst_MainWindow::hiddenEntriesAreHiddenAndInert()
{
    for (const char *name :
        { "mRecentlyOpenProject", "mSaveAllTabProject", "mWindowViewHistoryType" }) {
        QVERIFY2(!action(name)->isVisible(), name);
        // A hidden action's shortcut does nothing.
        QVERIFY2(!action(name)->isEnabled(), name);
    }
    // The shortcuts stay assigned although the actions are hidden.
    QCOMPARE(action("mRecentlyOpenProject")->shortcut().toString(), QStringLiteral("Ctrl+Shift+O"));
    QCOMPARE(action("mSaveAllTabProject")->shortcut().toString(), QStringLiteral("Ctrl+Alt+S"));
    // A submenu is shown or hidden through its menu action, not through the visibility of the
    // QMenu, which is false for any menu that is not popped up.
    QVERIFY(!menu("mLanguagesView")->menuAction()->isVisible());
    QVERIFY(action("aShowToolsPanel")->isChecked());
}

void tst_MainWindow::toolBarOrderAndStates()
{
    auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral(" "));
    QCOMPARE(m_window->toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(toolBar->contextMenuPolicy(), Qt::PreventContextMenu);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments. The list ends with a separator, and that last "|" is part of
    // the expected layout.
    QCOMPARE(entryNames(toolBar->actions()),
        (QStringList { "toolCreateProject", "toolOpenProject", "toolCloseProject", "|",
            "toolSaveTabProject", "toolSaveAsProject", "toolSaveAllTabProject", "|", "toolDebug",
            "toolRun", "|", "toolClearResultTest", "toolFilterResultTest", "|", "toolGraph",
            "|" }));

    // Collects the enabled buttons in tool bar order. Comparing the whole list also catches a
    // button that is enabled without being expected, which checking the two names alone would
    // miss.
    QStringList enabled;
    for (QAction *entry : toolBar->actions()) {
        if (!entry->isSeparator() && entry->isEnabled())
            enabled << entry->objectName();
    }
    QCOMPARE(enabled, (QStringList { "toolCreateProject", "toolOpenProject" }));
}

void tst_MainWindow::toolActionsHaveIconsAndTableTexts()
{
    // Text and tool tip share one expected value per button. "Очистить результаты теста" is the
    // wording of the Russian catalogue; the source text for key 1084 has the singular, so this row
    // also shows that the catalogue is in use.
    const QList<QPair<const char *, QString>> expected = {
        { "toolCreateProject", "Создать проект" },
        { "toolOpenProject", "Открыть проект..." },
        { "toolCloseProject", "Закрыть проект" },
        { "toolSaveTabProject", "Сохранить" },
        { "toolSaveAsProject", "Сохранить как..." },
        { "toolSaveAllTabProject", "Сохранить всё" },
        { "toolDebug", "Отладка" },
        { "toolRun", "Запустить" },
        { "toolClearResultTest", "Очистить результаты теста" },
        { "toolFilterResultTest", "Отобразить только результат" },
        { "toolGraph", "Показать граф" },
    };
    for (const auto &row : expected) {
        QAction *tool = action(row.first);
        QVERIFY2(tool, row.first);
        QCOMPARE(tool->text(), row.second);
        QCOMPARE(tool->toolTip(), row.second);
        // Asks for a real pixmap, because an icon can be non-null and still be unable to produce
        // an image, for instance when its file is missing.
        QVERIFY2(!tool->icon().pixmap(24, 24).isNull(), row.first);
    }
}

void tst_MainWindow::showToolsPanelTogglesTheToolBar()
{
    auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar->isVisible());
    // The action starts out checked, so the first trigger() unchecks it and hides the tool bar,
    // and the second brings it back.
    action("aShowToolsPanel")->trigger();
    QVERIFY(!action("aShowToolsPanel")->isChecked());
    QVERIFY(!toolBar->isVisible());
    action("aShowToolsPanel")->trigger();
    QVERIFY(toolBar->isVisible());
    // Read again after the round trip, so that hiding and showing must leave the blocked context
    // menu as it was at start.
    QCOMPARE(toolBar->contextMenuPolicy(), Qt::PreventContextMenu);
}

void tst_MainWindow::statisticsDoesNothing()
{
    const QString status = m_window->statusBar()->currentMessage();
    action("mStatistics")->trigger();
    // Runs pending events first, so that a dialog or status message that appears with a delay
    // would still be noticed by the checks below.
    QCoreApplication::processEvents();
    QVERIFY(m_window->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_window->statusBar()->currentMessage(), status);
}

void tst_MainWindow::exitClosesTheWindow()
{
    QVERIFY(m_window->isVisible());
    action("mExit")->trigger();
    // Read without running the event loop in between, so the action has to close the window within
    // trigger() itself.
    QVERIFY(!m_window->isVisible());
}

// The offscreen test run has the "C" locale, whose name has no region part.
void tst_MainWindow::noLanguageCheckedWithoutRegionInLocale()
{
    // The stored values are the endings of the catalogue names IDE_ru and IDE_eng, and they also
    // appear in the status message after a switch.
    QCOMPARE(action("mRusLang")->data().toString(), QStringLiteral("ru"));
    QCOMPARE(action("mEngLang")->data().toString(), QStringLiteral("eng"));
    QVERIFY(!action("mRusLang")->isChecked());
    QVERIFY(!action("mEngLang")->isChecked());
    QVERIFY(action("mRusLang")->actionGroup());
    // In an exclusive group, checking one language unchecks the other. At start neither is checked
    // even though the texts are Russian.
    QVERIFY(action("mRusLang")->actionGroup()->isExclusive());
    QCOMPARE(action("mRusLang")->actionGroup(), action("mEngLang")->actionGroup());
}

void tst_MainWindow::switchToEnglishAndBack()
{
    trigger("mEngLang");

    QCOMPARE(
        m_window->statusBar()->currentMessage(), QStringLiteral("Current language changed to eng"));
    QCOMPARE(action("mCreateProject")->text(), QStringLiteral("Create project..."));
    QCOMPARE(action("mCreateProject")->toolTip(), QStringLiteral("Create project"));
    QCOMPARE(action("mWindowViewRelationType")->text(), QStringLiteral("\"Relations\" window"));
    // The icon text has its own wording. If it were not set, Qt would derive it from the caption
    // and it would read "Relations" window.
    QCOMPARE(action("mWindowViewRelationType")->iconText(), QStringLiteral("Relation"));
    QCOMPARE(menu("mFile")->title(), QStringLiteral("File"));
    QCOMPARE(menu("mFile")->toolTip(), QStringLiteral("File"));
    QCOMPARE(action("toolClearResultTest")->text(), QStringLiteral("Clear results"));
    QCOMPARE(action("toolSaveAllTabProject")->toolTip(), QStringLiteral("Save all"));
    QCOMPARE(action("mGraph")->text(), QStringLiteral("Show graph"));
    QCOMPARE(action("mAboutModel")->text(), QStringLiteral("Model Information"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lunor"));
    // The toolkit's own texts fall back to its built-in English.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Switching back is checked within the same window, so texts left over from English would
    // show. By now an entry has been chosen, so unlike at start the Russian one must be checked.
    trigger("mRusLang");

    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Язык изменен на ru"));
    QCOMPARE(action("mCreateProject")->text(), QStringLiteral("Создать проект..."));
    QCOMPARE(menu("mFile")->title(), QStringLiteral("Файл"));
    QCOMPARE(action("toolClearResultTest")->text(), QStringLiteral("Очистить результаты теста"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QVERIFY(action("mRusLang")->isChecked());
    QVERIFY(!action("mEngLang")->isChecked());
}

void tst_MainWindow::languageChangeRestoresFormCaptions()
{
    QAction *projectWindow = action("mWindowViewProjectType");
    // Puts in values the form does not have, a different caption and an empty shortcut. Without
    // them the checks at the end would pass even if the event were ignored.
    projectWindow->setText(QStringLiteral("Вкладка \"Проект\""));
    action("mCreateProject")->setShortcut(QKeySequence());

    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers at once and leaves ownership with the caller, so the event can live on
    // the stack and no event loop run is needed. No catalogue changes here; the event alone has to
    // make the window set its texts and shortcuts again.
    QCoreApplication::sendEvent(m_window.get(), &languageChange);

    QCOMPARE(projectWindow->text(), QStringLiteral("Окно \"Проект\""));
    QCOMPARE(action("mCreateProject")->shortcut().toString(), QStringLiteral("Ctrl+N"));
}

// Widgets need a full QApplication, which this macro creates before the test object.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
