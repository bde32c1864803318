/*
 * Checks how window wrappers, free windows and the workspace builder share ownership of plain Qt
 * widgets. A wrapper holds one page, gives it a title and an identifier, and passes saving and
 * change signals through to an editor. A free window moves wrapped pages between a tab widget and
 * windows of their own, and the builder supplies the tab widget in which editors are opened and
 * closed. Much of the checking concerns lifetime: who deletes a page, and whether the others cope
 * once it is gone.
 */
#include "../common/ClassTreeFixture.h"

#include "FreeWindow.h"
#include "TestModelColleague.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wRelationshipArea.h"
#include "WidgetWrapper.h"
#include "WorkSpaceBuilder.h"
#include "WorkSpaceViewManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Window wrappers, free windows and the editor tab widget.
class tst_FrameWindows : public QObject
{
    Q_OBJECT

private slots:
    void centredPosition_data();
    void centredPosition();
    void newWrapperHasItsOwnIdentifier();
    void titleFallsBackToTheWindowTitle();
    void editorWrapperShowsItsTitleOnTheEditor();
    void testTabNeitherSavesNorParents();
    void editorChangesAreRelayed();
    void classEditorThroughItsWrapper();
    void editorsLoadTheirObjectByIdentifier_data();
    void editorsLoadTheirObjectByIdentifier();
    void wrapperDeletesItsWidgetOnlyWhileItExists();
    void movingOutAndBack();
    void isInsideOfAnUnmanagedKindIsFalse();
    void freeWindowReleasesItsPagesBeforeTheTabWidget();
    void closingAnEditorTabDestroysTheEditor();
    void workspaceClearDestroysTheEditors();
    void workspaceFreeWindowManagesNothing();
};

void tst_FrameWindows::centredPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");

    // Half of 1920 - 401 is 759.5 and half of 1080 - 301 is 389.5; the half pixel is dropped.
    QTest::newRow("odd size on full HD")
        << QRect(0, 0, 1920, 1080) << QSize(401, 301) << QPoint(759, 389);
    QTest::newRow("even size on full HD")
        << QRect(0, 0, 1920, 1080) << QSize(400, 300) << QPoint(760, 390);
    // 800 - 1001 is -201, whose half is -100.5. The expected -101 is rounded down, where plain
    // integer division in C++ would give -100.
    QTest::newRow("window larger than the screen")
        << QRect(0, 0, 800, 600) << QSize(1001, 801) << QPoint(-101, -101);
}

void tst_FrameWindows::centredPosition()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    // The window starts at (30, 40) to show that where it was has no effect on the result.
    QCOMPARE(FreeWindow::centredPosition(screen, QRect(QPoint(30, 40), window)), position);
}

void tst_FrameWindows::newWrapperHasItsOwnIdentifier()
{
    WidgetWrapper first(WINDOW_WORKSPACE, WORKSPACE_CLASS, new QWidget);
    WidgetWrapper second(WINDOW_WORKSPACE, WORKSPACE_CLASS, new QWidget);
    // 38 characters is a UUID in text form with its hyphens and both braces.
    QCOMPARE(first.getUid().size(), 38);
    QVERIFY(first.getUid().startsWith(QLatin1Char('{')));
    QVERIFY(first.getUid() != second.getUid());
    QCOMPARE(first.getTypeWorkSpaceWindow(), WORKSPACE_CLASS);
    QVERIFY(first.isInside());
}

void tst_FrameWindows::titleFallsBackToTheWindowTitle()
{
    auto *page = new QWidget;
    page->setWindowTitle("Класс 1");
    // With an empty title the wrapper keeps none of its own and reads the page's window title at
    // each call, so the later change to the page shows through.
    WidgetWrapper dock(WINDOW_PROJECT, page, QString());
    QCOMPARE(dock.getTypeWorkSpaceWindow(), WORKSPACE_NONE);
    QCOMPARE(dock.getTitle(), QStringLiteral("Класс 1"));
    page->setWindowTitle("Класс 2");
    QCOMPARE(dock.getTitle(), QStringLiteral("Класс 2"));

    // Outside the workspace a given title stays in the wrapper, and the page's own window title is
    // left empty.
    WidgetWrapper kept(WINDOW_PROJECT, new QWidget, "Проект");
    QCOMPARE(kept.getTitle(), QStringLiteral("Проект"));
    QCOMPARE(kept.getWidget()->windowTitle(), QString());
}

void tst_FrameWindows::editorWrapperShowsItsTitleOnTheEditor()
{
    // For a workspace page the wrapper's title is written to the page even when it is empty, so
    // the old text must vanish.
    auto *page = new QWidget;
    page->setWindowTitle("старое");
    WidgetWrapper cleared(WINDOW_WORKSPACE, WORKSPACE_CLASS, page, QString());
    QCOMPARE(page->windowTitle(), QString());

    WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_RULE, new QWidget, "NoName");
    QCOMPARE(wrapper.getWidget()->windowTitle(), QStringLiteral("NoName"));
    wrapper.setTitle("r1");
    QCOMPARE(wrapper.getTitle(), QStringLiteral("r1"));
    QCOMPARE(wrapper.getWidget()->windowTitle(), QStringLiteral("r1"));
}

void tst_FrameWindows::testTabNeitherSavesNorParents()
{
    WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_TEST, new wClassTestArea(false));
    const QString uid = wrapper.getUid();
    // A test tab refuses both forms of save and ignores a parent, yet setEditData still gives it
    // the identifier of the class it is about, even with a null tree.
    QVERIFY(!wrapper.save(true));
    QVERIFY(!wrapper.save(false));
    wrapper.setParent("class-1");
    QCOMPARE(wrapper.getParentUid(), QString());
    QCOMPARE(wrapper.getUid(), uid);
    wrapper.setEditData(nullptr, "class-2");
    QCOMPARE(wrapper.getUid(), QStringLiteral("class-2"));
}

void tst_FrameWindows::editorChangesAreRelayed()
{
    auto *editor = new wClassTestArea(false);
    WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_TEST, editor);
    QSignalSpy changed(&wrapper, &WidgetWrapper::changeDataWidget);
    emit editor->changeDataWidget();
    QCOMPARE(changed.count(), 1);

    // A widget without the editor interface is wrapped all the same.
    WidgetWrapper plain(WINDOW_CONSOLE, new QLabel);
    QSignalSpy plainChanged(&plain, &WidgetWrapper::changeDataWidget);
    QCOMPARE(plainChanged.count(), 0);
}

void tst_FrameWindows::classEditorThroughItsWrapper()
{
    // The presenter stands in for the real message box, which would wait for a click. It captures
    // this local list by reference, so it has to be removed before the function ends.
    QStringList shownErrors;
    UserMessageBox::setPresenter([&shownErrors](QWidget *, QMessageBox::Icon, const QString &,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        shownErrors << n_text;
        return QMessageBox::Ok;
    });
    classtree::SmallTree tree = classtree::buildSmallTreeWithoutRules();
    auto *editor = new wClassArea;
    WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_CLASS, editor, "NoName");
    const QString freshUid = wrapper.getUid();
    wrapper.setData(tree.T.data());
    wrapper.setParent("A");
    QCOMPARE(wrapper.getParentUid(), QStringLiteral("A"));

    // Refused: the tab keeps its own identifier, and the reason was shown.
    QVERIFY(!wrapper.save(true));
    QCOMPARE(wrapper.getUid(), freshUid);
    QCOMPARE(shownErrors.size(), 1);

    // The field is found by its object name, so renaming it in the editor breaks this lookup.
    editor->findChild<QLineEdit *>("leName")->setText("Новый класс");
    QVERIFY(wrapper.save(false));
    // On success the wrapper trades its own 38-character identifier for the editor's, which has no
    // braces and so has 36.
    QCOMPARE(wrapper.getUid(), editor->getUid());
    QCOMPARE(wrapper.getUid().size(), 36);
    QCOMPARE(wrapper.getTitle(), editor->windowTitle());
    QVERIFY(tree.A->classContains(wrapper.getUid()));
    UserMessageBox::setPresenter({});
}

void tst_FrameWindows::editorsLoadTheirObjectByIdentifier_data()
{
    // The kind travels as an int because a column's type must be known to Qt's meta-type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");

    QTest::newRow("class") << int(WORKSPACE_CLASS) << "A1"
                           << "A1";
    QTest::newRow("relation") << int(WORKSPACE_RELATION) << "rel2"
                              << "rel2";
}

void tst_FrameWindows::editorsLoadTheirObjectByIdentifier()
{
    QFETCH(int, kind);
    QFETCH(QString, id);
    QFETCH(QString, title);

    classtree::SmallTree tree = classtree::buildSmallTreeWithoutRules();
    // The two editor types have no conversion to each other, so one operand is cast to give the
    // conditional a common type.
    QWidget *editor
        = kind == WORKSPACE_CLASS ? static_cast<QWidget *>(new wClassArea) : new wRelationshipArea;
    WidgetWrapper wrapper(WINDOW_WORKSPACE, TypeWorkSpaceWindow(kind), editor, QString());
    // The spy is in place before loading, which proves that filling the fields from the tree is
    // not reported as a change.
    QSignalSpy changed(&wrapper, &WidgetWrapper::changeDataWidget);
    wrapper.setData(tree.T.data());
    wrapper.setEditData(tree.T.data(), id);
    QCOMPARE(wrapper.getUid(), id);
    QCOMPARE(wrapper.getTitle(), title);
    QCOMPARE(changed.count(), 0);

    editor->findChild<QLineEdit *>("leName")->setText(title + "2");
    QVERIFY(changed.count() >= 1);
    wrapper.retranslateUI();
}

void tst_FrameWindows::wrapperDeletesItsWidgetOnlyWhileItExists()
{
    // QPointer turns null when its widget is destroyed, which shows that the wrapper deleted the
    // page at the end of its scope.
    QPointer<QWidget> page = new QWidget;
    {
        WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_CLASS, page);
    }
    QVERIFY(page.isNull());

    auto *vanishing = new QWidget;
    {
        WidgetWrapper wrapper(WINDOW_WORKSPACE, WORKSPACE_CLASS, vanishing);
        // The page dies before its wrapper. From here on the wrapper must report null, accept a
        // title, refuse to save, and not delete the page a second time.
        delete vanishing;
        QCOMPARE(wrapper.getWidget(), nullptr);
        wrapper.setTitle("x");
        QVERIFY(!wrapper.save(true));
    }
}

void tst_FrameWindows::movingOutAndBack()
{
    QWidget host;
    auto *tabs = new QTabWidget(&host);
    auto *errors = new QWidget;
    // The page has a close button but no minimise button, so the checks below can tell whether its
    // own flags survive the move outside.
    errors->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    errors->setWindowTitle("Ошибки");
    auto *console = new QWidget;
    WidgetWrapper errorWrapper(WINDOW_ERROR, errors, "Ошибки");
    WidgetWrapper consoleWrapper(WINDOW_CONSOLE, console, "Консоль");
    // Declared after the wrappers so that it is destroyed before them, while their pages can still
    // be taken out of the tabs.
    FreeWindow freeWindow({ &errorWrapper, &consoleWrapper }, *tabs);
    // A child counts as visible only when its parent window is shown, so the visibility checks on
    // the tabs depend on this.
    host.show();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Ошибки"));

    // Each call switches the page to the other side: out if it is in the tabs, back if it is
    // outside.
    freeWindow.changeViewMode(WINDOW_ERROR);
    QVERIFY(!freeWindow.isInside(WINDOW_ERROR));
    QVERIFY(freeWindow.isInside(WINDOW_CONSOLE));
    QVERIFY(errors->isWindow());
    QVERIFY(errors->isVisible());
    QVERIFY(errors->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!errors->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(tabs->count(), 1);
    QVERIFY(tabs->isVisible());

    // Closing the free window only hides it: it stays outside.
    errors->close();
    QVERIFY(!freeWindow.isInside(WINDOW_ERROR));

    // The last page to leave hides the empty tab widget; the first to return shows it again.
    freeWindow.changeViewMode(WINDOW_CONSOLE);
    QCOMPARE(tabs->count(), 0);
    QVERIFY(tabs->isHidden());

    freeWindow.changeViewMode(WINDOW_ERROR);
    freeWindow.changeViewMode(WINDOW_CONSOLE);
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0), errors);
    QCOMPARE(tabs->widget(1), console);
    QVERIFY(!errors->isWindow());

    // A returning page goes to the end, not to its former place, so the console is now first. The
    // tab text comes back with the page.
    freeWindow.changeViewMode(WINDOW_ERROR);
    freeWindow.changeViewMode(WINDOW_ERROR);
    QCOMPARE(tabs->widget(0), console);
    QCOMPARE(tabs->widget(1), errors);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Ошибки"));
}

void tst_FrameWindows::isInsideOfAnUnmanagedKindIsFalse()
{
    WidgetWrapper project(WINDOW_PROJECT, new QWidget, "Проект");
    FreeWindow freeWindow(&project, *new QTabWidget);
    QVERIFY(freeWindow.isInside(WINDOW_PROJECT));
    QVERIFY(!freeWindow.isInside(WINDOW_RELATIONSHIP));
    // A kind without a wrapper here is ignored, and the managed page stays where it was.
    freeWindow.changeViewMode(WINDOW_RELATIONSHIP);
    QVERIFY(freeWindow.isInside(WINDOW_PROJECT));
}

void tst_FrameWindows::freeWindowReleasesItsPagesBeforeTheTabWidget()
{
    auto *tabs = new QTabWidget;
    QPointer<QTabWidget> watchedTabs = tabs;
    WidgetWrapper inside(WINDOW_ERROR, new QWidget, "Ошибки");
    WidgetWrapper outside(WINDOW_CONSOLE, new QWidget, "Консоль");
    {
        FreeWindow freeWindow({ &inside, &outside }, *tabs);
        freeWindow.goOutside(&outside);
        QVERIFY(outside.getWidget()->isVisible());
    }
    // The free window deletes the tab widget, which would take its child pages with it. The inside
    // page must therefore be released first and end up without a parent, while the outside one is
    // only hidden. Both still belong to their wrappers.
    QVERIFY(watchedTabs.isNull());
    QVERIFY(inside.getWidget());
    QCOMPARE(inside.getWidget()->parent(), nullptr);
    QVERIFY(outside.getWidget());
    QVERIFY(outside.getWidget()->isHidden());
}

void tst_FrameWindows::closingAnEditorTabDestroysTheEditor()
{
    QWidget host;
    WorkSpaceBuilder builder;
    builder.build(&host);
    QTabWidget *tabs = builder.getTabWidget();
    QVERIFY(tabs->tabsClosable());
    QVERIFY(tabs->isMovable());
    QVERIFY(tabs->usesScrollButtons());

    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    tabs->addTab(first, "a");
    tabs->addTab(second, "b");
    QSignalSpy current(&builder, &WorkSpaceBuilder::changeCurrentIndex);

    // The editor is gone by the time a later receiver of the request is told.
    bool goneWhenTold = false;
    // Qt calls receivers in the order they were connected, so this one runs after the builder's,
    // which was connected in build(). It passes only if the editor is deleted at once and not left
    // to the event loop.
    connect(tabs, &QTabWidget::tabCloseRequested, this,
        [&first, &goneWhenTold](int) { goneWhenTold = first.isNull(); });
    emit tabs->tabCloseRequested(0);
    QVERIFY(goneWhenTold);
    QCOMPARE(tabs->count(), 1);
    QVERIFY(!second.isNull());
    QVERIFY(current.count() >= 1);
    // The result is the page itself, here the tab that moved up when the first one closed.
    QCOMPARE(builder.getCurrentWidgetWrapper(), second.data());
}

void tst_FrameWindows::workspaceClearDestroysTheEditors()
{
    QWidget host;
    WorkSpaceBuilder builder;
    builder.build(&host);
    QPointer<QWidget> editor = new QWidget;
    builder.getTabWidget()->addTab(editor, "a");
    builder.getTabWidget()->addTab(new QWidget, "b");
    // QTabWidget::clear() alone removes pages without deleting them, so the null pointer below
    // shows that the builder destroys them itself.
    builder.clear();
    QCOMPARE(builder.getTabWidget()->count(), 0);
    QVERIFY(editor.isNull());
}

void tst_FrameWindows::workspaceFreeWindowManagesNothing()
{
    QWidget host;
    WorkSpaceBuilder builder;
    builder.build(&host);
    QVERIFY(builder.getWidgets().isEmpty());
    // The page goes straight into the tab widget, so the free window has no wrapper for it and a
    // switch of the workspace must leave it in place.
    builder.getTabWidget()->addTab(new QWidget, "a");
    WorkSpaceViewManager viewManager(builder.getFreeWindow());
    // Asking twice must give the same free window, not a new one for each call.
    QCOMPARE(builder.getFreeWindow(), builder.getFreeWindow());
    viewManager.changeViewMode(WINDOW_WORKSPACE);
    QCOMPARE(builder.getTabWidget()->count(), 1);
    QVERIFY(!viewManager.isInside(WINDOW_WORKSPACE));
}

QTEST_MAIN(tst_FrameWindows)
#include "tst_frame_windows.moc"
