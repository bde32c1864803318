/*
 * Drives the real main window through one long end-to-end scenario under Qt Test, working through
 * its actions, trees, editors and tables. Before the window is built, init() installs hooks that
 * answer message boxes, the open-file question, the relation body dialog, the parameter choice and
 * the print preview; cleanup() destroys the window before removing them. The hooks and the
 * scenario share member fields: the test queues an answer or sets a value, triggers an action,
 * then reads what was recorded. Steps of the scenario build on one another, since ids, file
 * contents and tree nodes from earlier steps are used later.
 */
#include "frmMainIDE.h"

#include "PrimitiveWidgets/dialogAlgGraph.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wClassArea.h"
#include "WidgetAreas/wClassTestArea.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "WidgetAreas/wParameterArea.h"
#include "WidgetAreas/wRelationshipArea.h"
#include "WidgetAreas/wRuleArea.h"
#include "framework/ControllerActionProject.h"
#include "graphVisualization/LayeredGraphWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDomDocument>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so callers must
// compare with content that is known not to be empty.
QByteArray fileBytes(const QString &n_path)
{
    QFile file(n_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Depth first, the item itself before its children, with an exact match on column 0. The first hit
// wins when texts repeat, and a node shown as "Doubling*" is not found by "Doubling".
QTreeWidgetItem *findByText(QTreeWidgetItem *n_item, const QString &n_text)
{
    if (n_item->text(0) == n_text)
        return n_item;
    for (int i = 0; i < n_item->childCount(); ++i) {
        if (QTreeWidgetItem *found = findByText(n_item->child(i), n_text))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem *findByText(QTreeWidget *n_tree, const QString &n_text)
{
    for (int i = 0; i < n_tree->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *found = findByText(n_tree->topLevelItem(i), n_text))
            return found;
    }
    return nullptr;
}

// Matches the id kept in column 0 under Qt::UserRole instead of the visible text. As a side effect
// it expands the items it visits, so the ancestors of a found row are left open.
QTreeWidgetItem *findByData(QTreeWidgetItem *n_item, const QString &n_id)
{
    n_item->setExpanded(true);
    if (n_item->data(0, Qt::UserRole).toString() == n_id)
        return n_item;
    for (int i = 0; i < n_item->childCount(); ++i) {
        if (QTreeWidgetItem *found = findByData(n_item->child(i), n_id))
            return found;
    }
    return nullptr;
}

// The texts of a tree as "parent/child" paths, so that a whole tree is compared at once.
void collectPaths(QTreeWidgetItem *n_item, const QString &n_prefix, QStringList &n_paths)
{
    // With an empty prefix the text stands alone, which avoids a leading slash: "Twice" at the top
    // and "Doubling" below it give "Twice" and "Twice/Doubling".
    const QString path = n_prefix.isEmpty() ? n_item->text(0) : n_prefix + '/' + n_item->text(0);
    n_paths << path;
    for (int i = 0; i < n_item->childCount(); ++i)
        collectPaths(n_item->child(i), path, n_paths);
}

QStringList treePaths(QTreeWidget *n_tree)
{
    QStringList paths;
    for (int i = 0; i < n_tree->topLevelItemCount(); ++i)
        collectPaths(n_tree->topLevelItem(i), QString(), paths);
    // Sorting makes the result independent of sibling order, so expected lists have to be written
    // in sorted order too.
    paths.sort();
    return paths;
}

} // namespace

// The main road of a user through the real main window: a model is built in the editors,
// saved, closed, reopened and tested, its graph shown and printed, and the window closed.
// Every dialog and message box is answered by the test.
class tst_MainRoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildSaveReopenTestAndPrint();

private:
    template <class Editor> Editor *currentEditor() const;
    QTreeWidget *projectTree() const;
    QTreeWidget *relationTree() const;
    void triggerMain(const char *n_action) const;
    void triggerOn(QTreeWidget *n_tree, const QString &n_node, const char *n_action) const;
    QString idOf(QTreeWidget *n_tree, const QString &n_node) const;
    void bind(QTableWidget *n_table, int n_row, const QString &n_parameterId);
    void addParameter(const QString &n_name);
    QStringList errorRows() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<frmMainIDE> m_window;
    // Message boxes shown so far, as "title: text". An empty list proves that none appeared since
    // it was last cleared.
    QStringList m_boxes;
    QList<QMessageBox::StandardButton> m_answers;
    QString m_openAnswer;
    // What the parameter chooser returns; bind() sets it just before the click that asks for it.
    QString m_chosenParameter;
    QString m_pdf;
};

void tst_MainRoad::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_boxes.clear();
    m_answers.clear();
    UserMessageBox::setPresenter(
        [this](QWidget *, QMessageBox::Icon, const QString &n_title, const QString &n_text,
            QMessageBox::StandardButtons n_buttons) {
            m_boxes << n_title + QLatin1String(": ") + n_text;
            // A queued answer is taken only if the box offers that button. With Discard queued and
            // a box offering just Ok, the reply is Ok and Discard stays queued for a later box.
            if (!m_answers.isEmpty() && n_buttons.testFlag(m_answers.first()))
                return m_answers.takeFirst();
            return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        });
    ControllerActionProject::setOpenFileAsker(
        [this](const QString &, const QString &, const QString &) { return m_openAnswer; });
    // Stands in for accepting the body dialog. One input "x" and one output "y" are declared,
    // which is why the rules later bind row 0 of each parameter table.
    wRelationshipArea::setBodyDialogRunner(
        [](QWidget *, const wRelationshipArea::Body &, const wRelationshipArea::Thesaurus &,
            wRelationshipArea::Body &n_accepted) {
            n_accepted.kind = RelationModel::RELATION_SIMPLE;
            n_accepted.text = QStringLiteral("y = x * 2;");
            n_accepted.inputNames = QStringList { QStringLiteral("x") };
            n_accepted.inputTypes = { { QStringLiteral("x"), QVariant::Double } };
            n_accepted.outputNames = QStringList { QStringLiteral("y") };
            n_accepted.outputTypes = { { QStringLiteral("y"), QVariant::Double } };
            return true;
        });
    wRuleArea::setParameterChooser([this](QWidget *, SelkoClass *, QVariant::Type,
                                       const QString &) { return m_chosenParameter; });
    // Dialogs that go through this runner end at once as rejected, so they can't block the test in
    // a modal loop.
    frmMainIDE::setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
    m_pdf = m_dir->filePath(QStringLiteral("graph.pdf"));
    LayeredGraphWidget::setPreviewRunner([this](QPrintPreviewDialog *n_dialog) {
        // The preview's own printer, set up by the print command, prints into a file.
        QPrinter *printer = n_dialog->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdf);
        emit n_dialog->paintRequested(printer);
    });

    // Built after the hooks are set, so that a question raised during construction would already
    // have an answer.
    m_window = std::make_unique<frmMainIDE>();
    m_window->resize(1280, 900);
    m_window->show();
    QCoreApplication::processEvents();
}

void tst_MainRoad::cleanup()
{
    // The window goes first, while the hooks can still answer anything its destruction asks. The
    // hooks are cleared next because their lambdas capture this test object, and the directory is
    // removed last, once no window is left to use its files.
    m_window.reset();
    UserMessageBox::setPresenter(nullptr);
    ControllerActionProject::setOpenFileAsker(nullptr);
    wRelationshipArea::setBodyDialogRunner(wRelationshipArea::BodyDialogRunner());
    wRuleArea::setParameterChooser(wRuleArea::ParameterChooser());
    frmMainIDE::setDialogRunner(frmMainIDE::DialogRunner());
    LayeredGraphWidget::setPreviewRunner(LayeredGraphWidget::PreviewRunner());
    m_dir.reset();
}

// The editor may be the tab page itself or a descendant of it. Null means there is no current page
// or that it holds another kind of editor, so a null check on the result also tells whether the
// expected editor was opened.
template <class Editor> Editor *tst_MainRoad::currentEditor() const
{
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("workSpaceTabs"));
    QWidget *page = tabs ? tabs->currentWidget() : nullptr;
    if (!page)
        return nullptr;
    if (auto *editor = qobject_cast<Editor *>(page))
        return editor;
    return page->findChild<Editor *>();
}

// The relation tree has the same object name, so the search has to start from its own container
// area.
QTreeWidget *tst_MainRoad::projectTree() const
{
    return m_window->findChild<wContainerProjectArea *>()->findChild<QTreeWidget *>("treeWidget");
}

QTreeWidget *tst_MainRoad::relationTree() const
{
    return m_window->findChild<wContainerRelationshipArea *>()->findChild<QTreeWidget *>(
        "treeWidget");
}

// The action is looked up by object name and must exist, since the pointer is not checked. Events
// are processed afterwards so that queued work is done before the caller looks at the result.
void tst_MainRoad::triggerMain(const char *n_action) const
{
    m_window->findChild<QAction *>(QLatin1String(n_action))->trigger();
    QCoreApplication::processEvents();
}

// Selects a node as a right click does, then takes an entry of the context menu it offers.
void tst_MainRoad::triggerOn(QTreeWidget *n_tree, const QString &n_node, const char *n_action) const
{
    // An empty node name asks for the menu of the tree's free space instead of an item.
    QTreeWidgetItem *item = n_node.isEmpty() ? nullptr : findByText(n_tree, n_node);
    QVERIFY2(n_node.isEmpty() || item, qPrintable(n_node));
    if (item) {
        // An item below a collapsed parent has an empty visual rectangle, so the ancestors are
        // opened first; otherwise the click position would not lie on the item.
        for (QTreeWidgetItem *above = item->parent(); above; above = above->parent())
            above->setExpanded(true);
        n_tree->scrollToItem(item);
        n_tree->setCurrentItem(item);
        emit n_tree->customContextMenuRequested(n_tree->visualItemRect(item).center());
    } else {
        // The bottom left corner of the viewport, which is free space as long as the items don't
        // fill the tree's height.
        emit n_tree->customContextMenuRequested(QPoint(1, n_tree->viewport()->height() - 1));
    }
    // The signal is handled synchronously, so the menu has to be open without blocking; a handler
    // running it with exec() would not return here until the menu closed.
    auto *menu = n_tree->parentWidget()->findChild<QMenu *>();
    QVERIFY(menu);
    QAction *action = nullptr;
    for (QAction *entry : menu->actions()) {
        if (entry->objectName() == QLatin1String(n_action))
            action = entry;
    }
    // A failed check marks the test as failed but returns only from this helper, not from the test
    // that called it.
    QVERIFY2(action, n_action);
    // An open popup grabs mouse and keyboard input, so it is closed before the action runs and
    // possibly opens an editor or dialog.
    menu->hide();
    action->trigger();
    QCoreApplication::processEvents();
}

// Column 2 of the trees holds the id. A missing node gives an empty string, which the caller has
// to check.
QString tst_MainRoad::idOf(QTreeWidget *n_tree, const QString &n_node) const
{
    QTreeWidgetItem *item = findByText(n_tree, n_node);
    return item ? item->text(2) : QString();
}

void tst_MainRoad::bind(QTableWidget *n_table, int n_row, const QString &n_parameterId)
{
    // Must be set before the click, because the chooser hook reads it while the click is being
    // handled.
    m_chosenParameter = n_parameterId;
    qobject_cast<QPushButton *>(n_table->cellWidget(n_row, 2))->click();
}

// Adds the parameter under "Engine", which must already be in the project tree, and saves it so
// that its node can be found by name afterwards.
void tst_MainRoad::addParameter(const QString &n_name)
{
    triggerOn(projectTree(), QStringLiteral("Engine"), "actionAddParameter");
    auto *editor = currentEditor<wParameterArea>();
    QVERIFY(editor);
    editor->findChild<QLineEdit *>("leName")->setText(n_name);
    triggerMain("mSaveTabProject");
}

// Each row becomes one string with its cells joined by "|". A cell without an item counts as
// empty, so cells "a", none, "c" give "a||c".
QStringList tst_MainRoad::errorRows() const
{
    auto *table = m_window->findChild<QTableWidget *>(QStringLiteral("twErorr"));
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void tst_MainRoad::buildSaveReopenTestAndPrint()
{
    // A new model, a class in it: the first save asks for a file and adds the suffix.
    triggerMain("mCreateProject");
    QCOMPARE(projectTree()->topLevelItemCount(), 1);
    // Read from the tree instead of being assumed, as it serves as the node to click now and as
    // the path prefix when the reopened tree is compared.
    const QString modelName = projectTree()->topLevelItem(0)->text(0);
    triggerOn(projectTree(), modelName, "actionAddClass");
    auto *classEditor = currentEditor<wClassArea>();
    QVERIFY(classEditor);
    QTest::keyClicks(classEditor->findChild<QLineEdit *>("leName"), QStringLiteral("Engine"));
    // The save below blocks in a modal file dialog with its own event loop. The timer keeps firing
    // inside that loop, which lets the test fill in the dialog from there.
    QTimer typist;
    connect(&typist, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *nameEdit = dialog ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
        // Ticks that come before the dialog is up do nothing, and the next one tries again 10 ms
        // later.
        if (!nameEdit)
            return;
        // Stopped before Return closes the dialog, so an inactive timer after the save proves that
        // the dialog appeared and was filled in.
        typist.stop();
        nameEdit->setText(m_dir->filePath(QStringLiteral("road")));
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    typist.start(10);
    // What the real dialog keeps, its history and last folder, goes into the suite's own home.
    const QString kept = QStringLiteral(LUNOR_TEST_HOME "/.config/QtProject.conf");
    // Removed beforehand, so that finding it after the save proves this run's dialog wrote it
    // there.
    QFile::remove(kept);
    triggerMain("mSaveTabProject");
    QVERIFY(!typist.isActive());
    const QString path = m_dir->filePath(QStringLiteral("road.xml"));
    QVERIFY2(QFile::exists(path), qPrintable(m_boxes.join(QLatin1Char('\n'))));
    QCOMPARE(QDir::homePath(), QStringLiteral(LUNOR_TEST_HOME));
    QVERIFY(QFile::exists(kept));
    QVERIFY(findByText(projectTree(), QStringLiteral("Engine")));

    // Two number parameters, a formula relation and a rule binding them.
    addParameter(QStringLiteral("Speed"));
    addParameter(QStringLiteral("Doubled"));
    // Rules are bound by parameter id, not by name, so the ids are read once the parameters are
    // saved.
    const QString speedId = idOf(projectTree(), QStringLiteral("Speed"));
    const QString doubledId = idOf(projectTree(), QStringLiteral("Doubled"));
    QVERIFY(!speedId.isEmpty() && !doubledId.isEmpty());

    triggerOn(relationTree(), QString(), "actionAddRelation");
    auto *relationEditor = currentEditor<wRelationshipArea>();
    QVERIFY(relationEditor);
    QTest::keyClicks(relationEditor->findChild<QLineEdit *>("leName"), QStringLiteral("Twice"));
    // The body dialog hook runs within the click, so the accepted formula can be checked right
    // after it.
    relationEditor->findChild<QPushButton *>("btnBodyDesigner")->click();
    QCOMPARE(relationEditor->findChild<QLineEdit *>("leBodyExpression")->text(),
        QStringLiteral("y = x * 2;"));
    triggerMain("mSaveTabProject");
    QVERIFY(findByText(relationTree(), QStringLiteral("Twice")));

    triggerOn(relationTree(), QStringLiteral("Twice"), "actionAddRule");
    auto *ruleEditor = currentEditor<wRuleArea>();
    QVERIFY(ruleEditor);
    QTest::keyClicks(ruleEditor->findChild<QLineEdit *>("leTitle"), QStringLiteral("Doubling"));
    bind(ruleEditor->findChild<QTableWidget *>("twInputParams"), 0, speedId);
    bind(ruleEditor->findChild<QTableWidget *>("twOutputParams"), 0, doubledId);
    triggerMain("mSaveTabProject");
    QVERIFY(findByText(relationTree(), QStringLiteral("Doubling")));
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));

    QDomDocument document;
    QVERIFY(document.setContent(fileBytes(path)));
    QCOMPARE(document.documentElement().attribute(QStringLiteral("formatXmlVersion")),
        QStringLiteral("2.0"));
    // Baseline for the next steps: a refused save and a close without saving must both leave the
    // file byte for byte like this.
    const QByteArray saved = fileBytes(path);
    for (const char *name : { "Engine", "Speed", "Doubled", "Twice", "Doubling", "y = x * 2;" })
        QVERIFY2(saved.contains(name), name);

    // A rule with an unbound variable is refused and the file is not touched.
    triggerOn(relationTree(), QStringLiteral("Twice"), "actionAddRule");
    auto *looseRule = currentEditor<wRuleArea>();
    // The first rule's tab is still open, so a different pointer proves that a new editor was
    // opened and not the old one shown again.
    QVERIFY(looseRule && looseRule != ruleEditor);
    QTest::keyClicks(looseRule->findChild<QLineEdit *>("leTitle"), QStringLiteral("Loose"));
    // Only the input is bound. The output "y" stays free, which should give exactly one error row.
    bind(looseRule->findChild<QTableWidget *>("twInputParams"), 0, speedId);
    triggerMain("mSaveTabProject");
    const QStringList errors = errorRows();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("Отсутствуют выходные параметры.")),
        qPrintable(errors.first()));
    QCOMPARE(fileBytes(path), saved);
    QVERIFY(!findByText(relationTree(), QStringLiteral("Loose")));

    // Closed without saving the loose rule, then opened again: both trees are rebuilt.
    m_answers << QMessageBox::Discard;
    triggerMain("mCloseProject");
    QCOMPARE(m_boxes.size(), 1);
    // Drops the expected question about unsaved changes, so that the later check for an empty list
    // covers only what follows.
    m_boxes.clear();
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
    QCOMPARE(relationTree()->topLevelItemCount(), 0);
    QCOMPARE(fileBytes(path), saved);
    m_openAnswer = path;
    triggerMain("mOpenProject");
    QCOMPARE(treePaths(projectTree()),
        QStringList({ modelName, modelName + "/Engine", modelName + "/Engine/Doubled",
            modelName + "/Engine/Speed" }));
    QCOMPARE(treePaths(relationTree()), QStringList({ "Twice", "Twice/Doubling" }));

    // A double click opens the saved rule with its bindings; an edit marks its tab, a save
    // clears the mark and writes the file again.
    QTreeWidgetItem *ruleNode = findByText(relationTree(), QStringLiteral("Doubling"));
    QVERIFY(ruleNode);
    // Emitted directly, without a mouse event, so the node needn't be scrolled into view.
    emit relationTree()->itemDoubleClicked(ruleNode, 0);
    auto *reopenedRule = currentEditor<wRuleArea>();
    QVERIFY(reopenedRule);
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("workSpaceTabs"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Doubling"));
    // Column 1 of a binding row shows the parameter's name, next to the choose button in column 2.
    const auto boundName = [](QTableWidget *n_table) {
        return qobject_cast<QLineEdit *>(n_table->cellWidget(0, 1))->text();
    };
    QCOMPARE(boundName(reopenedRule->findChild<QTableWidget *>("twInputParams")),
        QStringLiteral("Speed"));
    QCOMPARE(boundName(reopenedRule->findChild<QTableWidget *>("twOutputParams")),
        QStringLiteral("Doubled"));
    QTest::keyClicks(reopenedRule->findChild<QTextEdit *>("teDescription"), QStringLiteral("x2"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Doubling*"));
    QCOMPARE(treePaths(relationTree()), QStringList({ "Twice", "Twice/Doubling*" }));
    triggerMain("mSaveTabProject");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Doubling"));
    QCOMPARE(treePaths(relationTree()), QStringList({ "Twice", "Twice/Doubling" }));
    // The new baseline, compared once more after the window has closed to show that closing wrote
    // nothing.
    const QByteArray resaved = fileBytes(path);
    QVERIFY(resaved.contains("x2"));

    // A test of the model: Speed given, Doubled wanted.
    triggerMain("mTestModel");
    auto *testTab = currentEditor<wClassTestArea>();
    QVERIFY(testTab);
    auto *objects = testTab->findChild<QTreeWidget *>("objectsTree");
    // Found by id, which also expands the tree down to the row. Its value field sits in column 1
    // and the "wanted" box in column 2.
    QTreeWidgetItem *speedRow = findByData(objects->topLevelItem(0), speedId);
    QTreeWidgetItem *doubledRow = findByData(objects->topLevelItem(0), doubledId);
    QVERIFY(speedRow && doubledRow);
    auto *speedInput
        = qobject_cast<widgetLineEditWithUIDMember *>(objects->itemWidget(speedRow, 1));
    QVERIFY(speedInput);
    QTest::keyClicks(speedInput->findChild<QLineEdit *>("lineEdit"), QStringLiteral("21"));
    auto *wanted = qobject_cast<QCheckBox *>(objects->itemWidget(doubledRow, 2));
    QVERIFY(wanted);
    wanted->setChecked(true);
    // Checked here because triggerMain() doesn't look at whether an action is enabled.
    QVERIFY(m_window->findChild<QAction *>("toolRun")->isEnabled());
    triggerMain("toolRun");
    const QString console
        = m_window->findChild<QTextEdit *>(QStringLiteral("teConsole"))->toPlainText();
    // Speed is bound to x and Doubled to y, so "y = x * 2;" with 21 gives 42.
    QVERIFY2(console.contains(QStringLiteral("Результат: Doubled=42;")), qPrintable(console));
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));

    // The graph of the run, shown and printed.
    triggerMain("toolGraph");
    auto *graph = testTab->findChild<dialogAlgGraph *>();
    // The dialog is still visible after the action has returned, so it was shown without blocking.
    QVERIFY(graph && graph->isVisible());
    auto *view = graph->findChild<QGraphicsView *>();
    QVERIFY(view && !view->scene()->items().isEmpty());
    graph->findChild<QPushButton *>("printButton")->click();
    // The preview hook paints during the click, so the file is complete by now. If nothing was
    // printed, fileBytes() returns an empty array and the check fails.
    QVERIFY(fileBytes(m_pdf).startsWith("%PDF"));
    graph->hide();

    // Closing the window asks about the model: Cancel keeps it, No closes it.
    m_answers << QMessageBox::Cancel;
    // close() returns false when the window refuses the close event, which is how the Cancel
    // answer shows up here.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    m_answers << QMessageBox::Discard;
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(fileBytes(path), resaved);
}

// Creates the QApplication that widgets need and runs the private slots. The generated moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MainRoad)
#include "tst_mainroad.moc"
