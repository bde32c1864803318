/*
 * Puts very long texts with awkward characters into one field of a model, saves through the editor
 * tabs and checks that nothing was cut or altered. A fixture file is written with the text in
 * place; ModelManager alone then loads and saves it to give the expected bytes, and a window does
 * the same after a harmless edit. A second path feeds a long body through a replaced body dialog.
 * The last test looks at the opposite case, the tab titles, which are meant to be shortened.
 */
#include "WorkspaceWindow.h"

#include "ModelManager.h"
#include "WidgetAreas/wRelationshipArea.h"

#include <QDomDocument>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

using namespace workspacetest;

Q_DECLARE_METATYPE(Tree)

namespace {

// A text of the given length with markup, quotes, ampersands, Cyrillic and an emoji in it,
// and line breaks where a body may hold them.
QString longText(int n_length, bool n_lines)
{
    const QString piece = n_lines ? QStringLiteral("y = y + 1; // <b>\"Ёж\" & 'ёлка'</b> 😀\n")
                                  : QStringLiteral("<b>\"Ёж\" & 'ёлка'</b> 😀 ");
    QString text;
    text.reserve(n_length + piece.size());
    // Whole pieces are added until the length is reached, then the surplus is cut. For 300
    // characters without line breaks, 13 pieces of 24 make 312, which is truncated to 300.
    while (text.size() < n_length)
        text += piece;
    text.truncate(n_length);
    // The end shows whether anything was cut.
    text.replace(text.size() - 4, 4, QStringLiteral("END!"));
    return text;
}

// Searches by hand because QDomDocument::elementById has no knowledge of which attribute is an id
// and returns a null element. The first match in the order of the listed tags wins; an unknown id
// gives a null element, whose text and attributes read as empty.
QDomElement elementById(const QDomDocument &n_document, const QString &n_id)
{
    for (const char *tag : { "class", "parameter", "relation", "rule", "constraint" }) {
        const QDomNodeList found = n_document.elementsByTagName(QString::fromLatin1(tag));
        for (int i = 0; i < found.size(); ++i) {
            if (found.at(i).toElement().attribute(QStringLiteral("id")) == n_id)
                return found.at(i).toElement();
        }
    }
    return QDomElement();
}

// The text of the element: an attribute, or the element's own text for an empty name.
QString fieldOf(const QDomElement &n_element, const QString &n_attribute)
{
    return n_attribute.isEmpty() ? n_element.text() : n_element.attribute(n_attribute);
}

// A file that cannot be opened gives empty bytes, which then fail in the callers when they are
// parsed as XML.
QByteArray fileBytes(const QString &n_path)
{
    QFile file(n_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

// What the editor tabs save is what the model holds, whole, however long: bodies, text values,
// names past the name field's limit and descriptions past the description's limit.
class tst_WorkspaceLongTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row, even when a check has failed.
    void cleanup();
    void savedTabKeepsTheModelsText_data();
    void savedTabKeepsTheModelsText();
    void bodyWrittenInTheDialogIsSavedWhole_data();
    void bodyWrittenInTheDialogIsSavedWhole();
    void testTabTitleIsCutAsTheEditorTabs();

private:
    QString fixture(const QString &n_id, const QString &n_attribute, const QString &n_text);
    QByteArray savedByTheCore(const QString &n_path);
    static void touch(QWidget *n_page, const QString &n_field);

    // Removed with its files when the test object is destroyed. Rows reuse the same file names in
    // it, so each row overwrites what an earlier one wrote.
    QTemporaryDir m_dir;
};

void tst_WorkspaceLongTexts::initTestCase()
{
    // Registers the resources explicitly, as is needed when they are linked in from a static
    // library.
    Q_INIT_RESOURCE(lunor_images);
}

void tst_WorkspaceLongTexts::cleanup()
{
    // The dialog test installs a runner that refers to a local variable of that test. It must not
    // stay installed once the function has returned.
    wRelationshipArea::setBodyDialogRunner(wRelationshipArea::BodyDialogRunner());
}

// The workspace model with the text in one field. The model is named after its root class
// already, as a save of the program names it.
QString tst_WorkspaceLongTexts::fixture(
    const QString &n_id, const QString &n_attribute, const QString &n_text)
{
    QFile source(QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_model.xml"));
    QDomDocument document;
    // Failure is reported as an empty path, which the callers check before opening a window.
    if (!source.open(QIODevice::ReadOnly) || !document.setContent(&source))
        return QString();
    document.documentElement().setAttribute(QStringLiteral("shortName"), QStringLiteral("vehicle"));
    QDomElement element = elementById(document, n_id);
    // The parameter is switched to the string type together with its default, so that the long
    // text fits the declared type.
    if (n_attribute == QLatin1String("defaultValue"))
        element.setAttribute(QStringLiteral("type"), QStringLiteral("string"));
    if (n_attribute.isEmpty()) {
        // An empty attribute name means the element's own text. Existing children go first,
        // otherwise the old body would remain in front of the new one.
        while (element.hasChildNodes())
            element.removeChild(element.firstChild());
        element.appendChild(document.createTextNode(n_text));
    } else {
        element.setAttribute(n_attribute, n_text);
    }
    const QString path = m_dir.filePath(QStringLiteral("long_") + n_id + QStringLiteral(".xml"));
    QFile target(path);
    // Markup and quotes in the text are escaped by toByteArray. The file is closed when target
    // goes out of scope, before the caller reads the path.
    if (!target.open(QIODevice::WriteOnly) || target.write(document.toByteArray()) < 0)
        return QString();
    return path;
}

// The file the writer makes of the model as read, with no editor in between.
QByteArray tst_WorkspaceLongTexts::savedByTheCore(const QString &n_path)
{
    ModelManager manager;
    // Neither this file nor the target below is opened here; that is left to the manager. The
    // result is read back by path while target still exists, so the save must have written
    // everything out by then.
    QFile source(n_path);
    manager.loadModel(source);
    const QString path = m_dir.filePath(QStringLiteral("core.xml"));
    QFile target(path);
    manager.saveActiveModelInFile(target);
    return fileBytes(path);
}

// An edit that leaves the field as it was: the tab is marked changed and is saved whole.
void tst_WorkspaceLongTexts::touch(QWidget *n_page, const QString &n_field)
{
    QWidget *field = n_page->findChild<QWidget *>(n_field);
    // A failed check returns from this helper only. The test is marked as failed, but its caller
    // goes on.
    QVERIFY2(field, qPrintable(n_field));
    // Moving to the end without selecting also drops any selection, which the typed key would
    // otherwise replace.
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->end(false);
    if (auto *text = qobject_cast<QTextEdit *>(field))
        text->moveCursor(QTextCursor::End);
    // One character is typed and removed again, so the text ends as it began although the field
    // has been edited.
    QTest::keyClick(field, Qt::Key_Z);
    QTest::keyClick(field, Qt::Key_Backspace);
}

void tst_WorkspaceLongTexts::savedTabKeepsTheModelsText_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    // Names the field that gets the harmless edit. It differs from the field holding the long
    // text, so the long one is saved without having been typed into.
    QTest::addColumn<QString>("touched");

    const QString description = QStringLiteral("teDescription");
    QTest::newRow("relation body of 40,000 characters")
        << RELATIONS << "Fnext" << QString() << longText(40000, true) << description;
    // 1 << 20 is 1,048,576 UTF-16 units; the file is larger still, since Cyrillic letters and the
    // emoji take several bytes in UTF-8.
    QTest::newRow("relation body of a megabyte")
        << RELATIONS << "Fnext" << QString() << longText(1 << 20, true) << description;
    QTest::newRow("text default of 40,000 characters")
        << PROJECT << "Pr"
        << "defaultValue" << longText(40000, false) << description;
    QTest::newRow("text default of a million characters")
        << PROJECT << "Pr"
        << "defaultValue" << longText(1000000, false) << description;
    const QString name = longText(300, false);
    QTest::newRow("class name of 300 characters") << PROJECT << "Cwheel"
                                                  << "shortName" << name << description;
    QTest::newRow("parameter name of 300 characters") << PROJECT << "Pr"
                                                      << "shortName" << name << description;
    QTest::newRow("relation name of 300 characters") << RELATIONS << "Fnext"
                                                     << "shortName" << name << description;
    QTest::newRow("rule name of 300 characters") << RELATIONS << "Rb"
                                                 << "shortName" << name << description;
    QTest::newRow("constraint name of 300 characters") << RELATIONS << "Ka"
                                                       << "shortName" << name << description;
    const QString longDescription = longText(6000, false);
    QTest::newRow("class description of 6000 characters")
        << PROJECT << "Cwheel"
        << "description" << longDescription << "leName";
    QTest::newRow("parameter description of 6000 characters")
        << PROJECT << "Pr"
        << "description" << longDescription << "leName";
    QTest::newRow("relation description of 6000 characters")
        << RELATIONS << "Fnext"
        << "description" << longDescription << "leName";
    // The name field of a rule is called leTitle, unlike the leName of the classes, parameters and
    // relations above.
    QTest::newRow("rule description of 6000 characters")
        << RELATIONS << "Rb"
        << "description" << longDescription << "leTitle";
}

void tst_WorkspaceLongTexts::savedTabKeepsTheModelsText()
{
    QFETCH(Tree, tree);
    QFETCH(QString, id);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QString, touched);

    const QString path = fixture(id, attribute, text);
    QVERIFY(!path.isEmpty());
    const QByteArray expected = savedByTheCore(path);
    QDomDocument written;
    QVERIFY(written.setContent(expected));
    // Checks the plain load and save first, so a text lost there is not blamed on the editor tab.
    QCOMPARE(fieldOf(elementById(written, id), attribute), text);

    WorkspaceWindow w(path);
    w.doubleClick(tree, id);
    touch(w.tabs()->currentWidget(), touched);
    // The mark proves that the edit registered; without it the save might have nothing to do and
    // the test would pass for the wrong reason.
    QVERIFY(w.currentText().endsWith(QLatin1Char('*')));
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QVERIFY(w.boxes.isEmpty());
    QVERIFY(!w.currentText().endsWith(QLatin1Char('*')));

    QDomDocument saved;
    QVERIFY(saved.setContent(w.fileBytes()));
    QCOMPARE(fieldOf(elementById(saved, id), attribute), text);
    // Compares the whole file, so the rest of the model must also come out as it does without an
    // editor.
    QVERIFY(w.fileBytes() == expected);
}

void tst_WorkspaceLongTexts::bodyWrittenInTheDialogIsSavedWhole_data()
{
    QTest::addColumn<QString>("body");

    QTest::newRow("40,000 characters") << longText(40000, true);
    QTest::newRow("a megabyte") << longText(1 << 20, true);
}

// The body dialog passed its check and was accepted; then the tab is saved.
void tst_WorkspaceLongTexts::bodyWrittenInTheDialogIsSavedWhole()
{
    QFETCH(QString, body);

    // Stands in for the modal dialog and returns true as if the user had accepted. The given body
    // is copied first, so that only its text differs. The lambda captures body by reference, which
    // is valid while this function runs.
    wRelationshipArea::setBodyDialogRunner(
        [&body](QWidget *, const wRelationshipArea::Body &n_given,
            const wRelationshipArea::Thesaurus &, wRelationshipArea::Body &n_accepted) {
            n_accepted = n_given;
            n_accepted.text = body;
            return true;
        });
    WorkspaceWindow w;
    w.doubleClick(RELATIONS, QStringLiteral("Fnext"));
    QTest::mouseClick(
        w.tabs()->currentWidget()->findChild<QPushButton *>("btnBodyDesigner"), Qt::LeftButton);
    // The title keeps 15 characters, "next value of t", then the dots, and the change mark comes
    // after them.
    QCOMPARE(w.currentText(), QStringLiteral("next value of t...*"));
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.currentText(), QStringLiteral("next value of t..."));

    QDomDocument saved;
    QVERIFY(saved.setContent(w.fileBytes()));
    QCOMPARE(elementById(saved, QStringLiteral("Fnext")).text(), body);
}

// The test tab names its class cut short as the editor tabs do, so that the other tabs stay in
// reach; a rename saved later is cut the same way.
void tst_WorkspaceLongTexts::testTabTitleIsCutAsTheEditorTabs()
{
    // 6000 Cyrillic capitals, wide enough that an uncut title would be far broader than the
    // window.
    const QString name = QString(6000, QChar(0x0416));
    const QString path = fixture(QStringLiteral("Croot"), QStringLiteral("shortName"), name);
    QVERIFY(!path.isEmpty());
    WorkspaceWindow w(path);
    w.doubleClick(PROJECT, QStringLiteral("Croot"));
    w.treeAction(PROJECT, QStringLiteral("Croot"), "actionTestClass");
    const QString cut = name.left(15) + QStringLiteral("...");
    QCOMPARE(w.tabTexts(), (QStringList { cut, QStringLiteral("Тест: ") + cut }));
    const QTabBar *bar = w.tabs()->tabBar();
    // Measures the drawn tab as well as its text: it has to be narrower than the whole tab widget.
    QVERIFY2(bar->tabRect(1).width() < w.tabs()->width(),
        qPrintable(
            QStringLiteral("%1 of %2 px").arg(bar->tabRect(1).width()).arg(w.tabs()->width())));

    // Brings the editor tab back to the front, because the test tab opened last and both the
    // rename and the save work on the current tab.
    w.doubleClick(PROJECT, QStringLiteral("Croot"));
    w.rename(QString(20, QLatin1Char('v')));
    w.trigger("mSaveTabProject");
    // The 20 letters become 15 and the dots, and the test tab is still at index 1, so it was
    // retitled in place.
    QCOMPARE(w.tabTexts().at(1), QStringLiteral("Тест: ") + QString(15, QLatin1Char('v')) + "...");
}

QTEST_MAIN(tst_WorkspaceLongTexts)
#include "tst_workspace_longtexts.moc"
