#include "WorkspaceWindow.h"

#include "WidgetAreas/wRelationshipArea.h"
#include "WidgetAreas/wRuleArea.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>

using namespace workspacetest;

// What the file lacks of the tabs' edits, told by the tabs and the tree nodes while the model is
// open, and never lost by closing or replacing the model after a save that did not happen.
class tst_WorkspaceClose : public QObject
{
    Q_OBJECT

private slots:
    void refusedTabKeepsTheModelOpen_data();
    void refusedTabKeepsTheModelOpen();
    void untouchedNewTabNeverStopsTheClose_data();
    void untouchedNewTabNeverStopsTheClose();
    void touchedNewTabStopsTheClose_data();
    void touchedNewTabStopsTheClose();
    void unwritableFileIsAnsweredAsSaveAnswersIt_data();
    void unwritableFileIsAnsweredAsSaveAnswersIt();
    void newElementTheFileLacksIsMarked_data();
    void newElementTheFileLacksIsMarked();
    void closedTabKeepsTheMarkUntilTheFileIsWritten_data();
    void closedTabKeepsTheMarkUntilTheFileIsWritten();
    void anotherModelForgetsTheMarks_data();
    void anotherModelForgetsTheMarks();
    void rebuiltTreeKeepsMarksAndSelection_data();
    void rebuiltTreeKeepsMarksAndSelection();
    void unnamedElementKeepsItsNodeText_data();
    void unnamedElementKeepsItsNodeText();
};

namespace {

const QString REFUSED_MODEL = QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_refused_save.xml");
const QString INPUT_COUNT_ERROR = QStringLiteral("Количество входных параметров в правиле не "
                                                 "совпадает с количеством параметров в отношении.");

Tree treeOf(const QString &n_id)
{
    return n_id.startsWith('R') || n_id.startsWith('F') || n_id.startsWith('K') ? RELATIONS
                                                                                : PROJECT;
}

QTextEdit *description(QWidget *n_page)
{
    return n_page->findChild<QTextEdit *>(QStringLiteral("teDescription"));
}

QLineEdit *line(QWidget *n_page, const char *n_name)
{
    return n_page->findChild<QLineEdit *>(QString::fromLatin1(n_name));
}

QStringList nodeTextsStartingWith(
    const WorkspaceWindow &n_window, Tree n_tree, const QString &n_start)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(n_window.tree(n_tree)); *it; ++it) {
        if ((*it)->text(0).startsWith(n_start))
            texts << (*it)->text(0);
    }
    return texts;
}

void eraseFilter(QLineEdit *n_filter)
{
    n_filter->selectAll();
    QTest::keyClick(n_filter, Qt::Key_Delete);
}

void refresh(QWidget *n_tree)
{
    qobject_cast<IdTreeArea *>(n_tree)->refresh();
}

// The close question is answered "Да"; every other box with OK, or Cancel where it has none.
void answerTheCloseQuestionWithSave(WorkspaceWindow &n_window)
{
    UserMessageBox::setPresenter(
        [&n_window](QWidget *, QMessageBox::Icon n_icon, const QString &n_title,
            const QString &n_text, QMessageBox::StandardButtons n_buttons) {
            n_window.boxes.append({ n_icon, n_title, n_text });
            if (n_buttons.testFlag(QMessageBox::Save))
                return QMessageBox::Save;
            return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        });
}

// How the user leaves the model: "close", "open", "create", "window" (the window's close button)
// or "exit"; true when the model was left.
bool leave(WorkspaceWindow &n_window, const QString &n_way)
{
    if (n_way == QLatin1String("window"))
        return n_window.window->close();
    if (n_way == QLatin1String("close"))
        n_window.trigger("mCloseProject");
    else if (n_way == QLatin1String("open"))
        n_window.trigger("mOpenProject");
    else if (n_way == QLatin1String("create"))
        n_window.trigger("mCreateProject");
    else
        n_window.trigger("mExit");
    return !n_window.window->isVisible()
        || n_window.node(PROJECT, QStringLiteral("Croot")) == nullptr;
}

const char *const WAYS_OUT[] = { "close", "open", "create", "window", "exit" };

} // namespace

void tst_WorkspaceClose::refusedTabKeepsTheModelOpen_data()
{
    // How the user leaves the model: "close", "open", "create", "window" (the window's close
    // button) or "exit".
    QTest::addColumn<QString>("way");
    // What the refused tab holds: "number" (a default the field cannot read) or "name" (none).
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");

    const QString number = QStringLiteral("Ввели текст вместо числа.");
    const QString name = QStringLiteral("Наименование параметра не может быть пустым.");
    for (const char *way : WAYS_OUT) {
        QTest::addRow("%s, unreadable number", way) << way << "number" << number;
        QTest::addRow("%s, empty name", way) << way << "name" << name;
    }
}

// "Да" to the question saves every tab: what the sound tab holds is written as Save all writes
// it, but the refused tab's save did not happen, so the model stays open with that tab, its
// edits, its mark and its message.
void tst_WorkspaceClose::refusedTabKeepsTheModelOpen()
{
    QFETCH(QString, way);
    QFETCH(QString, refusal);
    QFETCH(QString, message);

    WorkspaceWindow w;
    answerTheCloseQuestionWithSave(w);
    int openAsked = 0;
    ControllerActionProject::setOpenFileAsker(
        [&openAsked](const QString &, const QString &, const QString &) {
            ++openAsked;
            return QString();
        });

    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QWidget *refused = w.tabs()->currentWidget();
    QTest::keyClicks(description(refused), QStringLiteral("about a"));
    if (refusal == QLatin1String("number"))
        QTest::keyClicks(line(refused, "leValue"), QStringLiteral("-"));
    else
        w.rename(QString());
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("about b"));
    QCOMPARE(w.tabTexts(), (QStringList { "a*", "b*" }));

    QVERIFY(!leave(w, way));

    QVERIFY(w.window->isVisible());
    QCOMPARE(w.boxes.size(), 1);
    QCOMPARE(w.boxes.first().text,
        QStringLiteral("Модель 'vehicle' физически не сохранена. Хотите сохранить модель?"));
    QCOMPARE(openAsked, 0);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Croot")), QStringLiteral("vehicle"));
    QVERIFY(w.isEnabled("toolSaveTabProject"));

    QCOMPARE(w.tabTexts(), (QStringList { "a*", "b" }));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a*"));
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pb")), QStringLiteral("b"));
    QCOMPARE(w.errorTexts(), QStringList { message });
    QCOMPARE(description(refused)->toPlainText(), QStringLiteral("about a"));
    QCOMPARE(line(refused, "leValue")->text(),
        refusal == QLatin1String("number") ? QStringLiteral("-") : QString());
    QCOMPARE(line(refused, "leName")->text(),
        refusal == QLatin1String("name") ? QString() : QStringLiteral("a"));

    const QByteArray file = w.fileBytes();
    QVERIFY(file.contains("about b"));
    QVERIFY(!file.contains("about a"));
    QVERIFY(file.contains("shortName=\"a\""));
}

void tst_WorkspaceClose::untouchedNewTabNeverStopsTheClose_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("action");
    for (const char *way : WAYS_OUT) {
        QTest::addRow("%s, new parameter", way) << way << "actionAddParameter";
        QTest::addRow("%s, new class", way) << way << "actionAddClass";
        // The relation's save under a new name sets the new rule's relation field and builds its
        // rows anew: the program's doing, not the user's.
        QTest::addRow("%s, new rule whose relation was saved", way) << way << "actionAddRule";
        // A dialog opened and cancelled, or a button that selects, changes nothing in the tab.
        QTest::addRow("%s, new relation whose body designer was cancelled", way)
            << way << "designer cancelled";
        QTest::addRow("%s, new rule whose table's corner button was pressed", way)
            << way << "corner button";
        // An entry chosen again leaves the list as it was.
        QTest::addRow("%s, new parameter whose level was chosen again", way)
            << way << "level chosen again";
    }
}

// A new element's tab that the user never touched holds nothing to lose: "Да" writes what the
// other tab holds and leaves the model, the untouched tab going with it unasked.
void tst_WorkspaceClose::untouchedNewTabNeverStopsTheClose()
{
    QFETCH(QString, way);
    QFETCH(QString, action);

    WorkspaceWindow w;
    answerTheCloseQuestionWithSave(w);
    ControllerActionProject::setOpenFileAsker(
        [](const QString &, const QString &, const QString &) { return QString(); });
    QStringList tabs { "NoName", "b*" };
    if (action == QLatin1String("actionAddRule")) {
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRule");
        w.doubleClick(RELATIONS, QStringLiteral("Ftwice"));
        w.rename(QStringLiteral("twice over"));
        w.trigger("mSaveTabProject");
        tabs.insert(1, QStringLiteral("twice over"));
    } else if (action == QLatin1String("designer cancelled")) {
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRelation");
        int opened = 0;
        wRelationshipArea::setBodyDialogRunner(
            [&opened](QWidget *, const wRelationshipArea::Body &,
                const wRelationshipArea::Thesaurus &, wRelationshipArea::Body &) {
                ++opened;
                return false;
            });
        QTest::mouseClick(
            w.tabs()->currentWidget()->findChild<QPushButton *>(QStringLiteral("btnBodyDesigner")),
            Qt::LeftButton);
        wRelationshipArea::setBodyDialogRunner({});
        QCOMPARE(opened, 1);
    } else if (action == QLatin1String("corner button")) {
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRule");
        auto *table = w.tabs()->currentWidget()->findChild<QTableWidget *>("twInputParams");
        QVERIFY(table->rowCount() > 0);
        const QList<QAbstractButton *> corner
            = table->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(corner.size(), 1);
        corner.first()->click();
    } else if (action == QLatin1String("level chosen again")) {
        w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddParameter");
        auto *levels = w.tabs()->currentWidget()->findChild<QComboBox *>("cbLevel");
        const QString level = levels->currentText();
        QTest::mouseClick(levels, Qt::LeftButton);
        QVERIFY(levels->view()->isVisible());
        QTest::keyClick(levels->view(), Qt::Key_Return);
        QCOMPARE(levels->currentText(), level);
    } else {
        w.treeAction(PROJECT, QStringLiteral("Croot"), action.toLatin1().constData());
    }
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("about b"));
    QCOMPARE(w.tabTexts(), tabs);

    QVERIFY(leave(w, way));
    QCOMPARE(w.boxes.size(), 1);
    QVERIFY(w.fileBytes().contains("about b"));
}

void tst_WorkspaceClose::touchedNewTabStopsTheClose_data()
{
    // How the user touched the new element's tab.
    QTest::addColumn<QString>("touch");
    // The first reason the save gives for refusing it.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a description typed into a new parameter")
        << "parameter"
        << "Наименование параметра не может быть пустым.";
    // The relation's save builds the new rule's rows anew, with new buttons.
    QTest::newRow("a parameter chosen by a button the new rule made later")
        << "rule"
        << "Наименование правила не может быть пустым.";
}

// What the user put into a new element's tab is not lost unasked: "Да" saves that tab, which
// refuses an element without a name, so the model stays open with the tab and its edits.
void tst_WorkspaceClose::touchedNewTabStopsTheClose()
{
    QFETCH(QString, touch);
    QFETCH(QString, refusal);

    WorkspaceWindow w;
    answerTheCloseQuestionWithSave(w);
    QWidget *page = nullptr;
    if (touch == QLatin1String("parameter")) {
        w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddParameter");
        page = w.tabs()->currentWidget();
        QTest::keyClicks(description(page), QStringLiteral("about the new one"));
    } else {
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRule");
        page = w.tabs()->currentWidget();
        w.doubleClick(RELATIONS, QStringLiteral("Ftwice"));
        QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("about twice"));
        w.trigger("mSaveTabProject");
        wRuleArea::setParameterChooser(
            [](QWidget *, SelkoClass *, QVariant::Type, const QString &) { return "Pa"; });
        w.tabs()->setCurrentWidget(page);
        qobject_cast<QPushButton *>(
            page->findChild<QTableWidget *>("twInputParams")->cellWidget(0, 2))
            ->click();
        wRuleArea::setParameterChooser(wRuleArea::ParameterChooser());
    }

    QVERIFY(!leave(w, QStringLiteral("close")));
    QCOMPARE(w.boxes.size(), 1);
    QVERIFY(w.tabs()->indexOf(page) >= 0);
    QVERIFY(!w.errorTexts().isEmpty());
    QCOMPARE(w.errorTexts().first(), refusal);
}

void tst_WorkspaceClose::unwritableFileIsAnsweredAsSaveAnswersIt_data()
{
    QTest::addColumn<QString>("way");
    // Where the save dialog that follows the message writes: nowhere (cancelled) or elsewhere.
    QTest::addColumn<bool>("elsewhere");
    for (const char *way : WAYS_OUT) {
        QTest::addRow("%s, dialog cancelled", way) << way << false;
        QTest::addRow("%s, written elsewhere", way) << way << true;
    }
}

// "Да" when the model's file cannot be written (a folder took its place) is answered as the save
// command answers it: its message, then another place to write. Until the model is written
// somewhere it stays open, its tab and node marked.
void tst_WorkspaceClose::unwritableFileIsAnsweredAsSaveAnswersIt()
{
    QFETCH(QString, way);
    QFETCH(bool, elsewhere);

    WorkspaceWindow w;
    answerTheCloseQuestionWithSave(w);
    const QString other = w.dir.filePath(QStringLiteral("elsewhere.xml"));
    int saveAsked = 0;
    ControllerActionProject::setSaveFileAsker(
        [&](const QString &, const QString &, const QString &) {
            ++saveAsked;
            return elsewhere ? other : QString();
        });
    ControllerActionProject::setOpenFileAsker(
        [](const QString &, const QString &, const QString &) { return QString(); });
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("about b"));
    QVERIFY(QFile::remove(w.path));
    QVERIFY(QDir().mkdir(w.path));

    const bool left = leave(w, way);
    ControllerActionProject::setSaveFileAsker(nullptr);
    QCOMPARE(w.boxes.size(), 2);
    QCOMPARE(w.boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(w.boxes.last().text,
        QStringLiteral("Невозможно сохранить модель в текущей папке! Выберите новое место для "
                       "сохранения модели."));
    QCOMPARE(saveAsked, 1);
    QCOMPARE(left, elsewhere);
    if (elsewhere) {
        QFile written(other);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("about b"));
        return;
    }
    QVERIFY(w.window->isVisible());
    QCOMPARE(w.tabTexts(), QStringList { "b*" });
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pb")), QStringLiteral("b*"));
}

void tst_WorkspaceClose::newElementTheFileLacksIsMarked_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "parameter", "class", "relation", "rule" })
        QTest::newRow(kind) << kind;
}

// The model's check refuses the file: the new element is in the model alone, and its tab and
// node say so. Before its first save the tab of a new element shows no mark.
void tst_WorkspaceClose::newElementTheFileLacksIsMarked()
{
    QFETCH(QString, kind);

    WorkspaceWindow w(REFUSED_MODEL);
    wRelationshipArea::setBodyDialogRunner(
        [](QWidget *, const wRelationshipArea::Body &, const wRelationshipArea::Thesaurus &,
            wRelationshipArea::Body &n_accepted) {
            n_accepted.text = QStringLiteral("y = x * 3;");
            n_accepted.inputNames = QStringList { QStringLiteral("x") };
            n_accepted.inputTypes = { { QStringLiteral("x"), QVariant::Double } };
            n_accepted.outputNames = QStringList { QStringLiteral("y") };
            n_accepted.outputTypes = { { QStringLiteral("y"), QVariant::Double } };
            return true;
        });
    QString chosen;
    wRuleArea::setParameterChooser(
        [&chosen](QWidget *, SelkoClass *, QVariant::Type, const QString &) { return chosen; });

    const QString name = QStringLiteral("fresh ") + kind;
    Tree tree = PROJECT;
    if (kind == QLatin1String("parameter")) {
        w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddParameter");
        w.rename(name);
    } else if (kind == QLatin1String("class")) {
        w.treeAction(PROJECT, QStringLiteral("Croot"), "actionAddClass");
        w.rename(name);
    } else if (kind == QLatin1String("relation")) {
        tree = RELATIONS;
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRelation");
        w.rename(name);
        w.tabs()->currentWidget()->findChild<QPushButton *>("btnBodyDesigner")->click();
    } else {
        tree = RELATIONS;
        w.treeAction(RELATIONS, QStringLiteral("Ftwice"), "actionAddRule");
        w.rename(name);
        QWidget *page = w.tabs()->currentWidget();
        chosen = QStringLiteral("Pa");
        qobject_cast<QPushButton *>(
            page->findChild<QTableWidget *>("twInputParams")->cellWidget(0, 2))
            ->click();
        chosen = QStringLiteral("Pb");
        qobject_cast<QPushButton *>(
            page->findChild<QTableWidget *>("twOutputParams")->cellWidget(0, 2))
            ->click();
    }
    QCOMPARE(w.tabTexts(), QStringList { "NoName" });

    const QByteArray before = w.fileBytes();
    w.trigger("mSaveTabProject");
    wRelationshipArea::setBodyDialogRunner(wRelationshipArea::BodyDialogRunner());
    wRuleArea::setParameterChooser(wRuleArea::ParameterChooser());
    QCOMPARE(w.errorTexts().size(), 1);
    QVERIFY2(
        w.errorTexts().first().startsWith(INPUT_COUNT_ERROR), qPrintable(w.errorTexts().first()));
    QCOMPARE(w.fileBytes(), before);
    QVERIFY(w.boxes.isEmpty());

    QCOMPARE(w.tabTexts(), QStringList { name + "*" });
    QCOMPARE(nodeTextsStartingWith(w, tree, name), QStringList { name + "*" });
    w.closeTab(0);
    QCOMPARE(nodeTextsStartingWith(w, tree, name), QStringList { name + "*" });
}

void tst_WorkspaceClose::closedTabKeepsTheMarkUntilTheFileIsWritten_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("saved");
    // Typed after the save and lost with the tab; empty for none.
    QTest::addColumn<QString>("typedAfter");

    QTest::newRow("parameter") << "Pa"
                               << "a1"
                               << "";
    QTest::newRow("parameter edited again after its save") << "Pa"
                                                           << "a1"
                                                           << "a2";
    QTest::newRow("class") << "Croot"
                           << "car"
                           << "";
    QTest::newRow("relation") << "Ftwice"
                              << "double"
                              << "";
    QTest::newRow("rule") << "Rb"
                          << "b twice a"
                          << "b thrice a";
}

// A save the model's check refuses leaves the edit in the model alone: closing the tab and
// opening it again keep its mark in the node and the tab, until the model is written.
void tst_WorkspaceClose::closedTabKeepsTheMarkUntilTheFileIsWritten()
{
    QFETCH(QString, id);
    QFETCH(QString, saved);
    QFETCH(QString, typedAfter);

    WorkspaceWindow w(REFUSED_MODEL);
    const Tree tree = treeOf(id);
    w.doubleClick(tree, id);
    w.rename(saved);
    w.trigger("mSaveTabProject");
    QCOMPARE(w.tabTexts(), QStringList { saved + "*" });
    if (!typedAfter.isEmpty())
        w.rename(typedAfter);

    w.closeTab(0);
    QCOMPARE(w.nodeText(tree, id), saved + "*");
    w.doubleClick(tree, id);
    QCOMPARE(w.tabTexts(), QStringList { saved + "*" });
    QCOMPARE(w.nodeText(tree, id), saved + "*");
    w.closeTab(0);
    QCOMPARE(w.nodeText(tree, id), saved + "*");

    // Without the faulty rule the model is written, from a tab that holds nothing of its own.
    w.treeAction(RELATIONS, QStringLiteral("Rs"), "actionRemoveRule");
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QVERIFY(w.fileBytes().contains("shortName=\"" + saved.toUtf8() + "\""));
    QCOMPARE(w.nodeText(tree, id), saved);
    w.closeAllTabs();
    w.doubleClick(tree, id);
    QCOMPARE(w.tabTexts(), QStringList { saved });
    QVERIFY(w.boxes.isEmpty());
}

void tst_WorkspaceClose::anotherModelForgetsTheMarks_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("closed, then opened") << QStringList { "mCloseProject", "mOpenProject" };
    QTest::newRow("opened over it") << QStringList { "mOpenProject" };
}

// The close question answered "Нет" drops what the model held beyond its file: the file
// opened again shows no mark.
void tst_WorkspaceClose::anotherModelForgetsTheMarks()
{
    QFETCH(QStringList, actions);

    WorkspaceWindow w(REFUSED_MODEL);
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    w.rename(QStringLiteral("a1"));
    w.trigger("mSaveTabProject");
    w.closeTab(0);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a1*"));

    for (const QString &action : qAsConst(actions))
        w.trigger(action.toLatin1().constData());
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a"));
    auto *filter = w.area(PROJECT)->findChild<QLineEdit *>(QStringLiteral("leFilter"));
    QTest::keyClicks(filter, QStringLiteral("a"));
    eraseFilter(filter);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a"));
    w.doubleClick(PROJECT, QStringLiteral("Pb"));
    w.closeTab(0);
    QCOMPARE(w.nodeText(PROJECT, QStringLiteral("Pa")), QStringLiteral("a"));
    w.doubleClick(PROJECT, QStringLiteral("Pa"));
    QCOMPARE(w.tabTexts(), QStringList { "a" });
}

void tst_WorkspaceClose::rebuiltTreeKeepsMarksAndSelection_data()
{
    // How the tree comes to build its nodes anew from the model, or may seem to.
    QTest::addColumn<QString>("way");
    // "edited": the element's tab holds unsaved edits; "closed": its tab was closed after a save
    // that went into the model and not into the file.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name"); // the element's name in the model

    const QList<QStringList> elements { { "edited", "Pa", "a" }, { "edited", "Cbody", "body" },
        { "edited", "Ftwice", "twice" }, { "edited", "Rb", "b from a" },
        { "edited", "Ka", "a is positive" }, { "closed", "Pa", "a1" }, { "closed", "Croot", "car" },
        { "closed", "Ftwice", "double" }, { "closed", "Rb", "b twice a" } };
    for (const QStringList &element : elements) {
        QStringList ways { "refresh", "refresh while filtered", "language switched",
            "filter cleared" };
        if (treeOf(element[1]) == RELATIONS)
            ways << "filter key"
                 << "filtered out meanwhile";
        for (const QString &way : qAsConst(ways)) {
            QTest::addRow(
                "%s, %s %s", qPrintable(way), qPrintable(element[0]), qPrintable(element[1]))
                << way << element[0] << element[1] << element[2];
        }
    }
}

// A node shows "*" while its element's tab holds unsaved edits or the model holds edits of it
// that the file lacks, however often the tree is built again; a node still shown after the
// rebuild stays selected and current.
void tst_WorkspaceClose::rebuiltTreeKeepsMarksAndSelection()
{
    QFETCH(QString, way);
    QFETCH(QString, state);
    QFETCH(QString, id);
    QFETCH(QString, name);

    const bool closed = state == QLatin1String("closed");
    WorkspaceWindow w(
        closed ? REFUSED_MODEL : QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_model.xml"));
    const Tree tree = treeOf(id);
    auto *filter = w.area(tree)->findChild<QLineEdit *>(QStringLiteral("leFilter"));
    const bool filteredOut = way == QLatin1String("filtered out meanwhile");

    w.doubleClick(tree, id);
    if (filteredOut)
        QTest::keyClicks(filter, QStringLiteral("zzz"));
    if (closed) {
        w.rename(name);
        w.trigger("mSaveTabProject");
        w.closeTab(0);
    } else {
        QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("new"));
    }
    const QStringList tabs = w.tabTexts();
    QCOMPARE(tabs, closed ? QStringList() : QStringList { name + "*" });

    if (filteredOut) {
        eraseFilter(filter);
    } else {
        w.select(tree, id);
        if (way.startsWith(QLatin1String("filter")) || way.endsWith(QLatin1String("filtered")))
            QTest::keyClicks(filter, name.left(1));
        if (way.startsWith(QLatin1String("refresh")))
            refresh(w.area(tree));
        else if (way == QLatin1String("language switched"))
            w.trigger("mEngLang");
        else if (way == QLatin1String("filter cleared"))
            eraseFilter(filter);
    }
    QCOMPARE(w.nodeText(tree, id), name + "*");
    QCOMPARE(w.tabTexts(), tabs);
    if (!filteredOut)
        QCOMPARE(w.selection(tree), id + QLatin1Char('|') + id);
}

void tst_WorkspaceClose::unnamedElementKeepsItsNodeText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    QTest::newRow("relation, shown by its body") << "Ftwice"
                                                 << "y = x * 2";
    QTest::newRow("rule, shown by its description") << "Rb"
                                                    << "b from a";
}

// An element without a name of its own is shown by its body or description, and its node keeps
// that text when its tab is marked, closed or the tree built anew.
void tst_WorkspaceClose::unnamedElementKeepsItsNodeText()
{
    QFETCH(QString, id);
    QFETCH(QString, shown);

    WorkspaceWindow w(QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_unnamed.xml"));
    QCOMPARE(w.nodeText(RELATIONS, id), shown);
    w.doubleClick(RELATIONS, id);
    w.closeTab(0);
    QCOMPARE(w.nodeText(RELATIONS, id), shown);

    w.doubleClick(RELATIONS, id);
    QTest::keyClicks(description(w.tabs()->currentWidget()), QStringLiteral("new"));
    QCOMPARE(w.nodeText(RELATIONS, id), shown + "*");
    auto *filter = w.area(RELATIONS)->findChild<QLineEdit *>(QStringLiteral("leFilter"));
    QTest::keyClicks(filter, QStringLiteral("a"));
    eraseFilter(filter);
    QCOMPARE(w.nodeText(RELATIONS, id), shown + "*");
    w.closeTab(0);
    QCOMPARE(w.nodeText(RELATIONS, id), shown);
    QVERIFY(w.boxes.isEmpty());
}

QTEST_MAIN(tst_WorkspaceClose)
#include "tst_workspace_close.moc"
