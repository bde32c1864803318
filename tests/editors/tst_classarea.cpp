/*
 * Drives a wClassArea widget against a small class tree and checks both what the widget shows and
 * what the tree holds afterwards. A test opens an editor through openEditor(), works on its child
 * widgets by object name, then reads the tree, the recording mediator or the widget's signals.
 * Error messages travel from the editor through the colleague to the mediator, which outlives the
 * single tests. Qt Test runs init() and cleanup() around each data row too, so a row may change
 * the tree without the next one seeing it.
 */
#include "EditorTestSupport.h"

#include "../common/ClassTreeFixture.h"
#include "../common/DefaultLocale.h"
#include "ClassColleague.h"
#include "CommandItem.h"
#include "PrimitiveWidgets/PlainToolTip.h"
#include "WidgetAreas/wClassArea.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace classtree;

namespace {
// Compared whole with what the editor reports, so a change of wording there has to be made here as
// well.
const QString EMPTY_NAME = QStringLiteral("Наименование класса не может быть пустым.");
const QString SAME_NAME = QStringLiteral("Класс с таким именем уже существует.");
}

// The class editor on the small tree T { A { A1 }, B }: its level list, its saves and what
// the tree holds afterwards, and how it follows classes saved or deleted elsewhere.
class tst_ClassArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void levelList_data();
    void levelList();
    void levelListSortsAsTheTrees();
    void longNamesAreCutWhereShown();
    void levelToolTipNamesTheChosenLevel_data();
    void levelToolTipNamesTheChosenLevel();
    void save_data();
    void save();
    void refusalWithoutColleagueShowsAMessageBox();
    void changesAreReportedOnlyForLoadedOrSavedClasses();
    void descriptionKeepsItsLimit();
    void updateItemKeepsTheLevelListCurrent();
    void renamedRootKeepsItsEntry_data();
    void renamedRootKeepsItsEntry();
    void deleteItemDropsTheEntry();
    void retranslationShowsTheCatalogueTitle_data();
    void retranslationShowsTheCatalogueTitle();

private:
    // Hands the editor back rather than storing it: the accessors below look in m_editor, so they
    // work once the caller has assigned it.
    std::unique_ptr<wClassArea> openEditor(const QString &n_classId);
    // Looks the widget up by object name on each call; if the form renames it, the result is a
    // null pointer.
    QComboBox *levels() const { return m_editor->findChild<QComboBox *>("cbLevel"); }
    QLineEdit *nameField() const { return m_editor->findChild<QLineEdit *>("leName"); }
    QTextEdit *descriptionField() const
    {
        return m_editor->findChild<QTextEdit *>("teDescription");
    }
    QStringList levelTexts() const;
    void chooseLevel(const QString &n_id);

    // The editor is given raw pointers to the tree's root and to the colleague, and the colleague
    // one to the mediator. Members are destroyed in reverse order, so declaring them this way lets
    // the users go before what they use.
    SmallTree m_tree;
    editortest::RecordingMediator m_mediator;
    std::unique_ptr<ClassColleague> m_colleague;
    std::unique_ptr<wClassArea> m_editor;
    std::unique_ptr<DefaultLocale> m_locale;
};

// The level list collates in the locale that is the default at its first sorting: the Russian
// one, which the program is written for, whose order is not that of the characters' codes.
void tst_ClassArea::initTestCase()
{
    // Resources linked from a static library do not register themselves, so this is done before
    // the first editor is built. The retranslation test loads its catalogues from the resource
    // path :/translation.
    Q_INIT_RESOURCE(lunor_images);
    Q_INIT_RESOURCE(lunor_translations);
    m_locale = std::make_unique<DefaultLocale>(DefaultLocale::russian());
}

void tst_ClassArea::cleanupTestCase()
{
    m_locale.reset();
}

// The mediator is emptied field by field and not through COMMAND_CLEAR_ERRORS, because that
// command would raise clears, and save() expects to find exactly one clearing, its own.
void tst_ClassArea::init()
{
    m_tree = buildSmallTreeWithoutRules();
    m_mediator.errors.clear();
    m_mediator.uids.clear();
    m_mediator.clears = 0;
    m_colleague = std::make_unique<ClassColleague>(&m_mediator);
}

// Runs after a failed test too. The editor goes first, while the colleague it was given still
// exists.
void tst_ClassArea::cleanup()
{
    m_editor.reset();
    m_colleague.reset();
}

// As the workspace opens it: colleague, root, then the class or the parent of a new one.
std::unique_ptr<wClassArea> tst_ClassArea::openEditor(const QString &n_classId)
{
    auto editor = std::make_unique<wClassArea>();
    editor->setColleague(m_colleague.get());
    editor->setData(m_tree.T.data());
    // An empty id stands for a new class: the editor then knows just the root, and a test that
    // needs a certain parent calls setParent() afterwards.
    if (!n_classId.isEmpty())
        editor->setEditData(m_tree.T.data(), n_classId);
    return editor;
}

// Keeps the order of the entries, so a comparison with the result checks the sorting along with
// the contents.
QStringList tst_ClassArea::levelTexts() const
{
    QStringList texts;
    for (int i = 0; i < levels()->count(); ++i)
        texts << levels()->itemText(i);
    return texts;
}

// Finds the level by the id in the item data, since the shown text may be cut or renamed. A failed
// QVERIFY returns from this helper alone: the test counts as failed, but its caller runs on.
void tst_ClassArea::chooseLevel(const QString &n_id)
{
    const int index = levels()->findData(n_id);
    QVERIFY(index >= 0);
    levels()->setCurrentIndex(index);
}

// The entries are the possible parents of the edited class. The class itself and all below it are
// left out, as choosing one of them would close a cycle: for A in T { A { A1 }, B } that leaves B
// and T. The root has no parent and lists itself.
void tst_ClassArea::levelList_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::newRow("new class: every class") << "" << QStringList { "A", "A1", "B", "T" } << "A";
    QTest::newRow("class: neither itself nor below it") << "A" << QStringList { "B", "T" } << "T";
    QTest::newRow("leaf: all but itself") << "A1" << QStringList { "A", "B", "T" } << "A";
    QTest::newRow("root: itself only") << "T" << QStringList { "T" } << "T";
}

void tst_ClassArea::levelList()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    m_editor = openEditor(edited);
    if (edited.isEmpty())
        m_editor->setParent(QStringLiteral("A"));
    QCOMPARE(levelTexts(), entries);
    QCOMPARE(levels()->currentText(), selected);
    // In the small tree the names equal the ids, so the id kept as item data can be compared with
    // the text. This would not hold for a renamed or cut entry.
    for (int i = 0; i < levels()->count(); ++i)
        QCOMPARE(levels()->itemData(i).toString(), levels()->itemText(i));
}

void tst_ClassArea::levelListSortsAsTheTrees()
{
    // The renaming comes before the editor is opened, so that the list is filled and sorted from
    // the new names.
    nameClassesOutOfOrder({ m_tree.T, m_tree.A, m_tree.A1, m_tree.B }, m_tree.T, m_tree.storage);
    m_editor = openEditor(QString());
    QCOMPARE(levelTexts(), namesInRussianOrder());
}

// Entries and title have their own limits, 50 and 15 characters. A name of 51 is the shortest that
// an entry has to cut, and it shows as 50 characters and three dots, with the whole name in the
// tool tip role.
void tst_ClassArea::longNamesAreCutWhereShown()
{
    const QString longName = QString(51, QLatin1Char('b'));
    m_tree.B->setShortName(longName);
    const QString cutEntry = QString(50, QLatin1Char('b')) + QStringLiteral("...");

    // A new class and a loaded one are both tried, since the list is filled by a different call in
    // each case: setData() alone, or setEditData() after it.
    for (const QString &edited : { QString(), QStringLiteral("A") }) {
        m_editor = openEditor(edited);
        const int index = levels()->findData(QStringLiteral("B"));
        QVERIFY(index >= 0);
        QCOMPARE(levels()->itemText(index), cutEntry);
        QCOMPARE(levels()->itemData(index, Qt::ToolTipRole).toString(), longName);
    }

    m_editor = openEditor(QStringLiteral("B"));
    QCOMPARE(m_editor->windowTitle(), QString(15, QLatin1Char('b')) + QStringLiteral("..."));
    QCOMPARE(m_editor->getShortName(), longName);
    // Exactly 15 characters, the longest name that the title shows without a cut. The title
    // follows the field at the save.
    nameField()->setText(QStringLiteral("fifteen chars!!"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("fifteen chars!!"));
    QCOMPARE(m_editor->getShortName(), QStringLiteral("fifteen chars!!"));
}

void tst_ClassArea::levelToolTipNamesTheChosenLevel_data()
{
    QTest::addColumn<QString>("edited"); // empty: a new class
    QTest::addColumn<QString>("level");
    QTest::newRow("class under the root") << "A"
                                          << "T";
    QTest::newRow("new class under the root") << ""
                                              << "T";
    QTest::newRow("class under another class") << "A1"
                                               << "A";
}

// The root too is a level: its whole name is the tool tip once it is chosen, as any other's.
void tst_ClassArea::levelToolTipNamesTheChosenLevel()
{
    QFETCH(QString, edited);
    QFETCH(QString, level);
    // Longer than the 50 characters of an entry, so a tool tip taken from the shown text instead
    // of the class's name would be noticed.
    m_tree.T->setShortName(QString(90, QLatin1Char('r')));
    m_editor = openEditor(edited);
    if (edited.isEmpty())
        m_editor->setParent(level);
    const QString name = m_tree.T->getClassById(level)->getShortName();
    QCOMPARE(levels()->currentData().toString(), level);
    QCOMPARE(levels()->toolTip(), PlainToolTip::of(name));

    // Going to B and back shows that the tool tip follows the choice and is not just set when the
    // editor opens.
    chooseLevel(QStringLiteral("B"));
    QCOMPARE(levels()->toolTip(), QStringLiteral("B"));
    chooseLevel(level);
    QCOMPARE(levels()->toolTip(), PlainToolTip::of(name));

    // The tree is changed first and the command sent second, as after a save in another editor.
    // The chosen entry stays the same, so the tool tip has to be refreshed without a change of
    // index.
    m_tree.T->getClassById(level)->setShortName(QStringLiteral("renamed"));
    CommandItem renamed(CRUD_UPDATE, WORKSPACE_CLASS, level, QStringLiteral("renamed"));
    QVERIFY(m_editor->updateItem(&renamed));
    QCOMPARE(levels()->toolTip(), QStringLiteral("renamed"));
}

// The last two columns tell what the tree holds for the class after the attempt. A refused change
// of an existing class therefore repeats the old parent and name, and a refused new class has them
// empty, because nothing was stored.
void tst_ClassArea::save_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("parentAfter");
    QTest::addColumn<QString>("nameAfter");

    QTest::newRow("new under A") << ""
                                 << "A"
                                 << "C" << true << QStringList() << "A"
                                 << "C";
    // A name of blanks counts as empty, yet blanks around other characters are neither removed nor
    // ignored: the row with " A1 " below is saved next to the sibling A1.
    QTest::newRow("new: blanks only refused") << ""
                                              << "A"
                                              << "   " << false << QStringList { EMPTY_NAME } << ""
                                              << "";
    QTest::newRow("new: empty refused") << ""
                                        << "A"
                                        << "" << false << QStringList { EMPTY_NAME } << ""
                                        << "";
    QTest::newRow("new: sibling's name refused") << ""
                                                 << "A"
                                                 << "A1" << false << QStringList { SAME_NAME } << ""
                                                 << "";
    QTest::newRow("new: name differing in case") << ""
                                                 << "A"
                                                 << "a1" << true << QStringList() << "A"
                                                 << "a1";
    QTest::newRow("new: blanks around the name are kept") << ""
                                                          << "A"
                                                          << " A1 " << true << QStringList() << "A"
                                                          << " A1 ";
    // The names of the siblings are no obstacle while the class stays under its parent: B becomes
    // a second A under T. The same clash is refused for a new class and for a move.
    QTest::newRow("rename to a sibling's name in place") << "B"
                                                         << "T"
                                                         << "A" << true << QStringList() << "T"
                                                         << "A";
    QTest::newRow("move") << "A1"
                          << "B"
                          << "A1" << true << QStringList() << "B"
                          << "A1";
    QTest::newRow("move with a new name") << "A1"
                                          << "T"
                                          << "C" << true << QStringList() << "T"
                                          << "C";
    // T already holds a class named A, so A1 cannot go there under that name. The refusal must
    // leave both the parent and the name as they were.
    QTest::newRow("move to a parent holding the name refused, nothing written")
        << "A1"
        << "T"
        << "A" << false << QStringList { SAME_NAME } << "A"
        << "A1";
    QTest::newRow("blank rename refused, nothing written")
        << "A"
        << "T"
        << " " << false << QStringList { EMPTY_NAME } << "T"
        << "A";
    // The root's list offers the root alone, so the level is T itself, while the stored class
    // still has no parent.
    QTest::newRow("root saved in place") << "T"
                                         << "T"
                                         << "Root" << true << QStringList() << ""
                                         << "Root";
}

void tst_ClassArea::save()
{
    QFETCH(QString, edited);
    QFETCH(QString, level);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QFETCH(QStringList, errors);
    QFETCH(QString, parentAfter);
    QFETCH(QString, nameAfter);

    m_editor = openEditor(edited);
    if (edited.isEmpty())
        m_editor->setParent(level);
    chooseLevel(level);
    nameField()->setText(name);
    descriptionField()->setPlainText(QStringLiteral("about it"));
    // Counted before the save, so that a new class shows as one more and a refused one as no
    // difference.
    const int classesBefore = m_tree.T->getAllClassesCount();

    QCOMPARE(m_editor->save(), saved);
    // The old errors are cleared once per save, whether it succeeds or not, so the list holds the
    // outcome of the latest attempt.
    QCOMPARE(m_mediator.clears, 1);
    QCOMPARE(m_mediator.errors, errors);
    // An error carries the id of the edited class, which is empty as long as a new class has not
    // been saved.
    for (const QString &uid : qAsConst(m_mediator.uids))
        QCOMPARE(uid, edited);

    const QString id = edited.isEmpty() ? m_editor->getUid() : edited;
    if (edited.isEmpty()) {
        QCOMPARE(m_tree.T->getAllClassesCount(), classesBefore + (saved ? 1 : 0));
        QCOMPARE(id.isEmpty(), !saved);
        // A refused new class has no id and is not in the tree, so there is nothing further to
        // look up.
        if (!saved)
            return;
        QCOMPARE(id.size(), 36);
    }
    const QSharedPointer<SelkoClass> stored = m_tree.T->getClassById(id);
    QCOMPARE(stored->getShortName(), nameAfter);
    // The classes of the fixture start without a description, so an empty one after a refusal
    // proves that the typed text was not written in part.
    QCOMPARE(stored->getDescription(), saved ? QStringLiteral("about it") : QString());
    const QSharedPointer<SelkoClass> parent = stored->getParent();
    QCOMPARE(parent ? parent->getId() : QString(), parentAfter);
    // Left out after a refusal, where the level tried may differ from the stored parent, and for
    // the root, which has none.
    if (saved && parent)
        QCOMPARE(m_editor->getParent(), parentAfter);
}

// openEditor() is not used because it would set a colleague. The recorder has to be in place
// before save(), or a real message box would wait for a click and stop the run.
void tst_ClassArea::refusalWithoutColleagueShowsAMessageBox()
{
    editortest::MessageBoxRecorder recorder;
    wClassArea editor;
    editor.setData(m_tree.T.data());
    editor.findChild<QLineEdit *>("leName")->setText(QStringLiteral("  "));
    QVERIFY(!editor.save());
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(recorder.boxes.first().text, EMPTY_NAME);
}

// Follows one new class through typing, a refused save and a successful one. Changes count from
// the moment the class exists in the tree; a loaded class reports them at once.
void tst_ClassArea::changesAreReportedOnlyForLoadedOrSavedClasses()
{
    m_editor = openEditor(QString());
    m_editor->setParent(QStringLiteral("A"));
    QSignalSpy changes(m_editor.get(), &wClassArea::changeDataWidget);
    QTest::keyClicks(nameField(), QStringLiteral("A1"));
    chooseLevel(QStringLiteral("B"));
    QCOMPARE(changes.count(), 0);

    // Back under A, the typed name A1 meets the existing sibling and the save is refused. The key
    // X then makes it "A1x", which is free, so the second save succeeds.
    chooseLevel(QStringLiteral("A"));
    QVERIFY(!m_editor->save());
    QTest::keyClick(nameField(), Qt::Key_X);
    QCOMPARE(changes.count(), 0);

    QVERIFY(m_editor->save());
    QTest::keyClick(nameField(), Qt::Key_Y);
    descriptionField()->setPlainText(QStringLiteral("d"));
    chooseLevel(QStringLiteral("B"));
    // One signal for the typed key, one for the description and one for the level.
    QCOMPARE(changes.count(), 3);

    m_editor = openEditor(QStringLiteral("A1"));
    // A new spy is needed, as the assignment above destroyed the editor that the first one
    // watched.
    QSignalSpy loadedChanges(m_editor.get(), &wClassArea::changeDataWidget);
    QTest::keyClick(nameField(), Qt::Key_Z);
    QCOMPARE(loadedChanges.count(), 1);
    QCOMPARE(levels()->toolTip(), QStringLiteral("A"));
}

void tst_ClassArea::descriptionKeepsItsLimit()
{
    m_editor = openEditor(QStringLiteral("A"));
    // One character over the limit: the last is dropped, and the cursor stands at the end of the
    // kept text.
    descriptionField()->setPlainText(QString(5001, QLatin1Char('d')));
    QCOMPARE(descriptionField()->toPlainText().size(), 5000);
    QCOMPARE(descriptionField()->textCursor().position(), 5000);
    QCOMPARE(nameField()->maxLength(), 255);
    QVERIFY(!m_editor->windowIcon().pixmap(QSize(64, 64)).isNull());
}

void tst_ClassArea::updateItemKeepsTheLevelListCurrent()
{
    m_editor = openEditor(QStringLiteral("A"));
    // Sends what an editor gets when a class was saved elsewhere. The tree must already hold the
    // change, since the command brings the id and name but not the place of the class.
    const auto update = [this](const QString &n_id) {
        CommandItem command(
            CRUD_UPDATE, WORKSPACE_CLASS, n_id, m_tree.T->getClassById(n_id)->getShortName());
        QVERIFY(m_editor->updateItem(&command));
    };

    // A2 lies under A1 and so below the edited A; it must not become a level although it is new to
    // the tree.
    const SelkoClass::SelkoClassPtr below = makeClass(QStringLiteral("A2"), m_tree.storage);
    m_tree.A1->addClass(below);
    update(QStringLiteral("A2"));
    const SelkoClass::SelkoClassPtr beside = makeClass(QStringLiteral("C"), m_tree.storage);
    m_tree.T->addClass(beside);
    update(QStringLiteral("C"));
    // A class added later is appended behind the existing entries, not sorted in, which is why C
    // follows T.
    QCOMPARE(levelTexts(), (QStringList { "B", "T", "C" }));

    m_tree.B->setShortName(QString(60, QLatin1Char('n')));
    update(QStringLiteral("B"));
    QCOMPARE(levels()->itemText(0), QString(50, QLatin1Char('n')) + QStringLiteral("..."));
    QCOMPARE(levels()->itemData(0, Qt::ToolTipRole).toString(), m_tree.B->getShortName());

    // C moves below A1 and thereby below the edited class, so its entry has to go and two remain,
    // B and T.
    m_tree.T->changeParent(beside, m_tree.A1);
    update(QStringLiteral("C"));
    QCOMPARE(levelTexts().size(), 2);
    QCOMPARE(levels()->findData(QStringLiteral("C")), -1);
}

void tst_ClassArea::renamedRootKeepsItsEntry_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::newRow("the root's own editor") << "T" << QStringList { "Top" } << "Top";
    QTest::newRow("a class under the root") << "A" << QStringList { "B", "Top" } << "Top";
}

// Every editor lists the root, the root's own among them: its entry follows the root's new name
// and stays chosen.
void tst_ClassArea::renamedRootKeepsItsEntry()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    m_editor = openEditor(edited);
    // No name but the root's changes here, and the command names the root by its id; the entry is
    // renamed where it stands, so the choice is kept.
    m_tree.T->setShortName(QStringLiteral("Top"));
    CommandItem command(
        CRUD_UPDATE, WORKSPACE_CLASS, QStringLiteral("T"), QString(), QStringLiteral("Top"));
    QVERIFY(m_editor->updateItem(&command));
    QCOMPARE(levelTexts(), entries);
    QCOMPARE(levels()->currentText(), selected);
}

void tst_ClassArea::deleteItemDropsTheEntry()
{
    m_editor = openEditor(QStringLiteral("A1"));
    // The tree still holds B at this point: the entry is dropped by the id in the command alone.
    CommandItem command(CRUD_DELETE, WORKSPACE_CLASS, QStringLiteral("B"));
    QVERIFY(m_editor->deleteItem(&command));
    QCOMPARE(levelTexts(), (QStringList { "A", "T" }));
}

void tst_ClassArea::retranslationShowsTheCatalogueTitle_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("levelLabel");
    QTest::newRow("russian") << "IDE_ru"
                             << "Свойства класса"
                             << "Уровень";
    QTest::newRow("english") << "IDE_eng"
                             << "Class Properties"
                             << "Level";
}

// Until the next load or save the tab shows the form's title.
void tst_ClassArea::retranslationShowsTheCatalogueTitle()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, levelLabel);
    m_editor = openEditor(QStringLiteral("A"));
    QTranslator translator;
    QVERIFY(translator.load(catalogue, QStringLiteral(":/translation")));
    QCoreApplication::installTranslator(&translator);
    m_editor->retranslateUI();
    // The texts were set inside retranslateUI() and stay after the translator is gone. It is taken
    // out before the comparisons, each of which may leave the function.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_editor->windowTitle(), title);
    QCOMPARE(m_editor->findChild<QLabel *>("lbLevel")->text(), levelLabel);
    QVERIFY(m_editor->save());
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("A"));
}

// Creates the application object the widgets need and runs the slots. The .moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ClassArea)
#include "tst_classarea.moc"
