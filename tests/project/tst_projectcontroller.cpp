/*
 * Drives the main window's file actions and checks the project tree, the files on disk, the
 * questions asked and the log lines. init() replaces the message box presenter and both file
 * dialogs with lambdas that record each request and reply from m_answers, m_saveAnswer and
 * m_openAnswer, so a test sets its replies before it triggers an action. cleanup() destroys the
 * window before it removes those hooks. Where a test needs a real dialog or message box, a timer
 * started beforehand answers it from inside the modal loop.
 */
#include "../common/ScreenPlacement.h"
#include "ExceptionSelko.h"
#include "ModelManager.h"
#include "frmMainIDE.h"

#include "UserMessageBox.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "framework/ControllerActionProject.h"
#include "framework/fileSystem.h"

#include <QAbstractButton>
#include <QAction>
#include <QDomDocument>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString DATA_DIR = QStringLiteral(LUNOR_TEST_DATA_DIR);

// One message box as the presenter received it. m_boxes keeps them in the order they were shown,
// which the tests rely on when they look at the first or last one.
struct Box
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// One request for a file name. The directory is the start folder handed to the dialog, empty when
// none was given.
struct Ask
{
    QString caption;
    QString directory;
    QString filter;
};

// A missing or unreadable file gives an empty array, just as an empty file does, so a contains()
// check on the result fails instead of needing a separate test for the file.
QByteArray fileBytes(const QString &n_path)
{
    QFile file(n_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message handler is a plain function pointer and cannot capture a test object, so what it keeps
// has to live in a global. Each test clears it before installing the handler.
QStringList g_diagnostics;

// Keeps one entry per message, however many lines it holds, and drops categories outside "lunor."
// so that messages from Qt itself do not upset the comparison.
void keepDiagnostic(QtMsgType, const QMessageLogContext &n_context, const QString &n_message)
{
    const QString category = QString::fromLatin1(n_context.category);
    if (category.startsWith(QStringLiteral("lunor.")))
        g_diagnostics.append(category + QStringLiteral(": ") + n_message);
}

// The terminal's lines for a message, as Qt's default pattern writes it: the category before the
// message, not before each line the message holds.
QStringList g_terminalLines;

void keepTerminalLines(QtMsgType, const QMessageLogContext &n_context, const QString &n_message)
{
    const QString category = QString::fromLatin1(n_context.category);
    // The category goes in front before the split, so it lands on the first line alone: "a\nb"
    // under lunor.project gives "lunor.project: a" and a bare "b". A message logged whole
    // therefore differs from one logged line by line.
    if (category.startsWith(QStringLiteral("lunor.")))
        g_terminalLines.append((category + QStringLiteral(": ") + n_message).split('\n'));
}

} // namespace

// New, open, save, save as and close of model files through the main window's actions, with
// the dialogs and message boxes answered by the test.
class tst_ProjectController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function and each of its data rows,
    // so a row starts with a new folder, a new window and empty records.
    void init();
    void cleanup();

    void newModel();
    void saveRoundTrip();
    void olderFormatIsSavedInTheCurrentFormat();
    void saveAsMovesThePathOnlyAfterWriting();
    void saveAsWithoutModelAsksNothing();
    void saveToMissingFolderOffersSaveAs();
    void openDamagedFile_data();
    void openDamagedFile();
    void openDialogStartFolder_data();
    void openDialogStartFolder();
    void cancelledOpenLeavesThePreviousModelClosed();
    void closeQuestion_data();
    void closeQuestion();
    void closeTwiceAsksOnce();
    void closeQuestionInEnglish();
    void closingTheWindow();
    void longNameIsShortenedInTheCloseQuestionOnly();
    void closeQuestionOfALongNameFitsTheScreen();
    void saveDialogSuffix_data();
    void saveDialogSuffix();
    void diagnosticsOnlyWhenTheirCategoryIsOn_data();
    void diagnosticsOnlyWhenTheirCategoryIsOn();
    void refusedFilesErrorCarriesItsCategoryOnEveryLine();

private:
    void trigger(const char *n_action) const;
    QTreeWidget *projectTree() const;
    QString rootName() const;
    QString copyFixture(const QString &n_name, const QString &n_folder = QString()) const;
    void openFile(const QString &n_path);
    QString writeModelNamed(const QString &n_rootName) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<frmMainIDE> m_window;
    QList<Box> m_boxes;
    // A queue of replies to message boxes, taken from the front by the presenter set in init().
    QList<QMessageBox::StandardButton> m_answers;
    QList<Ask> m_saveAsks;
    QList<Ask> m_openAsks;
    // Unlike m_answers, the two file answers are not used up: they reply to each request until
    // they are changed. An empty one acts as a cancelled dialog.
    QString m_saveAnswer;
    QString m_openAnswer;
};

void tst_ProjectController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_boxes.clear();
    m_answers.clear();
    m_saveAsks.clear();
    m_openAsks.clear();
    m_saveAnswer.clear();
    m_openAnswer.clear();
    UserMessageBox::setPresenter(
        [this](QWidget *, QMessageBox::Icon n_icon, const QString &n_title, const QString &n_text,
            QMessageBox::StandardButtons n_buttons) {
            m_boxes.append({ n_icon, n_title, n_text, n_buttons });
            // A queued answer is used when the box offers that button; otherwise it stays queued
            // for a later box. Without a fitting answer the box gets Ok if it has it, else Cancel.
            // With Save queued, a question with Save takes it, and the boxes that follow get the
            // fallback.
            if (!m_answers.isEmpty() && n_buttons.testFlag(m_answers.first()))
                return m_answers.takeFirst();
            return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        });
    ControllerActionProject::setSaveFileAsker(
        [this](const QString &n_caption, const QString &n_directory, const QString &n_filter) {
            m_saveAsks.append({ n_caption, n_directory, n_filter });
            return m_saveAnswer;
        });
    ControllerActionProject::setOpenFileAsker(
        [this](const QString &n_caption, const QString &n_directory, const QString &n_filter) {
            m_openAsks.append({ n_caption, n_directory, n_filter });
            return m_openAnswer;
        });
    // The window is built after the hooks are set, so a question asked during construction would
    // already reach the recorders.
    m_window = std::make_unique<frmMainIDE>();
    m_window->show();
    QCoreApplication::processEvents();
}

void tst_ProjectController::cleanup()
{
    // The lambdas capture this test object and the window may still call them while it closes
    // down, so the window goes first. The folder goes last, once nothing in the window can use its
    // files.
    m_window.reset();
    UserMessageBox::setPresenter(nullptr);
    ControllerActionProject::setSaveFileAsker(nullptr);
    ControllerActionProject::setOpenFileAsker(nullptr);
    m_dir.reset();
}

void tst_ProjectController::trigger(const char *n_action) const
{
    // n_action has to be the object name of an action in the window, because the found pointer is
    // used at once.
    m_window->findChild<QAction *>(QString::fromLatin1(n_action))->trigger();
}

QTreeWidget *tst_ProjectController::projectTree() const
{
    // The search starts at the project area, so a tree of the same name elsewhere in the window
    // cannot be picked up by mistake.
    return m_window->findChild<wContainerProjectArea *>()->findChild<QTreeWidget *>("treeWidget");
}

QString tst_ProjectController::rootName() const
{
    QTreeWidget *tree = projectTree();
    // With no model open the tree has no top item and the name is a null string.
    return tree->topLevelItemCount() == 0 ? QString() : tree->topLevelItem(0)->text(0);
}

QString tst_ProjectController::copyFixture(const QString &n_name, const QString &n_folder) const
{
    QDir folder(m_dir->path());
    // The subfolder lets a test remove or compare the model's own folder without touching the rest
    // of the temporary one.
    if (!n_folder.isEmpty()) {
        folder.mkpath(n_folder);
        folder.cd(n_folder);
    }
    const QString target = folder.filePath(n_name);
    QFile::copy(DATA_DIR + QLatin1Char('/') + n_name, target);
    // QFile::copy carries the source's permissions over, so the copy of a read-only fixture could
    // not be saved to without this.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

void tst_ProjectController::openFile(const QString &n_path)
{
    // If a model is open, its close question comes before the file dialog, so the caller queues an
    // answer for it first. An empty path cancels the dialog.
    m_openAnswer = n_path;
    trigger("mOpenProject");
}

// The example model with its root class renamed, in a file of the test's folder.
QString tst_ProjectController::writeModelNamed(const QString &n_rootName) const
{
    QDomDocument model;
    model.setContent(fileBytes(DATA_DIR + QStringLiteral("/modelfiles_example.xml")));
    model.documentElement()
        .firstChildElement(QStringLiteral("class"))
        .setAttribute(QStringLiteral("shortName"), n_rootName);
    const QString path = m_dir->filePath(QStringLiteral("long.xml"));
    // The file is a local object, so it is flushed and closed on return, before the caller opens
    // the path. A second call in the same test overwrites the first model.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(model.toByteArray());
    return path;
}

void tst_ProjectController::newModel()
{
    trigger("mCreateProject");
    // With nothing open beforehand, creating a model has no close question to ask.
    QVERIFY(m_boxes.isEmpty());
    QTreeWidget *tree = projectTree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(rootName(), QStringLiteral("Model 1"));
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    const QString rootId = tree->topLevelItem(0)->text(2);
    // Column 2 of the tree holds the id. A braced QUuid string has this length: 32 hex digits, 4
    // hyphens and 2 braces make 38.
    QCOMPARE(rootId.size(), 38);
    QVERIFY(rootId.startsWith(QLatin1Char('{')));
    // The action's name is passed as the failure message, as the line number alone would not tell
    // which one of the loop was disabled.
    for (const char *name : { "toolDebug", "toolCloseProject", "toolSaveTabProject",
             "toolSaveAsProject", "toolSaveAllTabProject" })
        QVERIFY2(m_window->findChild<QAction *>(name)->isEnabled(), name);
    QVERIFY(!m_window->findChild<QAction *>("toolRun")->isEnabled());

    // The model's own id is another 38-character one; it shows in the written file.
    m_saveAnswer = m_dir->filePath(QStringLiteral("new.xml"));
    // A new model has no file yet, so this save asks for one and gets the path set above.
    trigger("mSaveTabProject");
    QDomDocument document;
    QVERIFY(document.setContent(fileBytes(m_saveAnswer)));
    const QDomElement model = document.documentElement();
    QCOMPARE(model.attribute(QStringLiteral("formatXmlVersion")), QStringLiteral("2.0"));
    QCOMPARE(model.attribute(QStringLiteral("id")).size(), 38);
    QVERIFY(model.attribute(QStringLiteral("id")) != rootId);
    QCOMPARE(model.attribute(QStringLiteral("shortName")), QStringLiteral("Model 1"));
}

void tst_ProjectController::saveRoundTrip()
{
    trigger("mCreateProject");
    const QString path = m_dir->filePath(QStringLiteral("round.xml"));
    m_saveAnswer = path;
    trigger("mSaveTabProject");
    QCOMPARE(m_saveAsks.size(), 1);
    QCOMPARE(m_saveAsks.first().caption, QStringLiteral("Сохранить файл"));
    QCOMPARE(m_saveAsks.first().filter, QStringLiteral("XML file (*.xml)"));
    // A model that was never saved has no folder to suggest.
    QVERIFY(m_saveAsks.first().directory.isEmpty());
    QVERIFY(QFile::exists(path));

    // Later saves write to the same file without asking.
    QFile::remove(path);
    // The file was just removed, so finding it afterwards proves that this save wrote it. The
    // count of requests staying at 1 proves that it did not ask again.
    trigger("mSaveTabProject");
    QCOMPARE(m_saveAsks.size(), 1);
    QVERIFY(QFile::exists(path));

    // Discard answers the close question, so the file stays as the last save left it and is what
    // openFile() reads back below.
    m_answers << QMessageBox::Discard;
    trigger("mCloseProject");
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
    QVERIFY(!m_window->findChild<QAction *>("toolSaveTabProject")->isEnabled());

    openFile(path);
    QCOMPARE(rootName(), QStringLiteral("Model 1"));
    QVERIFY(m_window->findChild<QAction *>("toolSaveTabProject")->isEnabled());
    QCOMPARE(m_openAsks.last().caption, QStringLiteral("Открыть файл"));
    QCOMPARE(m_openAsks.last().filter, QStringLiteral("XML file (*.xml)"));
}

void tst_ProjectController::olderFormatIsSavedInTheCurrentFormat()
{
    const QString path = copyFixture(QStringLiteral("modelfiles_example.xml"));
    openFile(path);
    QCOMPARE(projectTree()->topLevelItem(0)->text(2), QStringLiteral("C1"));
    // Without the old file in place, the bytes checked below can only come from the new save.
    QFile::remove(path);
    trigger("mSaveTabProject");
    QVERIFY(m_saveAsks.isEmpty());
    QVERIFY(fileBytes(path).contains("formatXmlVersion=\"2.0\""));
    // A model read from a file keeps its id when written back.
    QVERIFY(fileBytes(path).contains("id=\"M1\""));
}

void tst_ProjectController::saveAsMovesThePathOnlyAfterWriting()
{
    const QString path = copyFixture(QStringLiteral("modelfiles_example.xml"));
    openFile(path);
    // The folder "missing" is never created, so writing there fails.
    m_saveAnswer = m_dir->filePath(QStringLiteral("missing/elsewhere.xml"));
    trigger("mSaveAsProject");
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().title, QStringLiteral("Ошибка"));

    // The failed save as left the model at its file.
    QFile::remove(path);
    trigger("mSaveTabProject");
    QVERIFY(QFile::exists(path));
    // Still the one request made by the failed save as: the plain save knew its path and did not
    // ask.
    QCOMPARE(m_saveAsks.size(), 1);

    m_saveAnswer = m_dir->filePath(QStringLiteral("copy.xml"));
    trigger("mSaveAsProject");
    QVERIFY(QFile::exists(m_saveAnswer));
    QFile::remove(m_saveAnswer);
    // After a successful save as, the path has moved, so a plain save brings back copy.xml, which
    // was removed a line earlier.
    trigger("mSaveTabProject");
    QVERIFY(QFile::exists(m_saveAnswer));
}

void tst_ProjectController::saveAsWithoutModelAsksNothing()
{
    // QAction::trigger() does nothing on a disabled action, so this holds whether the actions are
    // disabled or their handlers return early.
    trigger("mSaveAsProject");
    trigger("mSaveTabProject");
    QVERIFY(m_saveAsks.isEmpty());
    QVERIFY(m_boxes.isEmpty());
}

void tst_ProjectController::saveToMissingFolderOffersSaveAs()
{
    const QString path = copyFixture(QStringLiteral("modelfiles_example.xml"), "gone");
    openFile(path);
    // The folder goes after the model is opened, so the model keeps a path whose folder no longer
    // exists.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("gone"))).removeRecursively());
    m_saveAnswer = m_dir->filePath(QStringLiteral("rescued.xml"));
    trigger("mSaveTabProject");
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Невозможно сохранить модель в текущей папке! Выберите новое место для "
                       "сохранения модели."));
    // The warning leads straight on to a request for another place, and the model is written to
    // the path given there.
    QCOMPARE(m_saveAsks.size(), 1);
    QVERIFY(QFile::exists(m_saveAnswer));
}

void tst_ProjectController::openDamagedFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("not XML") << "modelfiles_damaged_not_xml.xml";
    QTest::newRow("unknown root") << "modelfiles_damaged_unknown_root.xml";
    QTest::newRow("rule of an unknown relation") << "modelfiles_damaged_rule_unknown_relation.xml";
    QTest::newRow("missing file") << "no_such_file.xml";
}

void tst_ProjectController::openDamagedFile()
{
    QFETCH(QString, fixture);
    // The fixtures are opened where they are, without a copy, because this test does not save.
    openFile(DATA_DIR + QLatin1Char('/') + fixture);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(m_boxes.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Не удалось открыть модель. Файл поврежден или имеет некорректный формат"));
    // A refused file leaves no partly read model in the tree, and the save action stays disabled.
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
    QVERIFY(!m_window->findChild<QAction *>("toolSaveTabProject")->isEnabled());

    // Nothing is open: closing asks nothing.
    trigger("mCloseProject");
    QCOMPARE(m_boxes.size(), 1);
}

void tst_ProjectController::openDialogStartFolder_data()
{
    QTest::addColumn<bool>("withDesktop");
    QTest::newRow("desktop folder present") << true;
    QTest::newRow("no desktop folder") << false;
}

// Open without a file to follow starts on the desktop, or in the home folder on a machine
// without a desktop folder.
void tst_ProjectController::openDialogStartFolder()
{
    QFETCH(bool, withDesktop);
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // QDir::homePath() reads HOME on Unix, so the test gets a home of its own. It has to be set
    // before homeFolder is read below.
    qputenv("HOME", QDir(m_dir->path()).filePath(QStringLiteral("home")).toUtf8());
    // The desktop folder can be configured in a file under this variable's folder. Unsetting it
    // moves the lookup to the new home, away from the settings of the user running the test.
    qunsetenv("XDG_CONFIG_HOME");
    QDir(m_dir->path()).mkpath(QStringLiteral("home"));
    const QString homeFolder = QDir::homePath();
    const QString desktop
        = withDesktop ? QDir(homeFolder).filePath(QStringLiteral("Desktop")) : homeFolder;
    if (withDesktop)
        QDir(homeFolder).mkpath(QStringLiteral("Desktop"));
    // A failing QCOMPARE returns from the function at once, so a scope guard is needed to put the
    // environment back for the tests that follow. A null configHome means the variable was not set
    // before, and it then stays unset.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        if (!configHome.isNull())
            qputenv("XDG_CONFIG_HOME", configHome);
    });
    const QString path = copyFixture(QStringLiteral("modelfiles_example.xml"), "work");
    openFile(path);
    // First open, with no model before it: the dialog starts at the desktop, or at the home folder
    // in the row without one.
    QCOMPARE(m_openAsks.last().directory, desktop);

    m_answers << QMessageBox::Discard;
    openFile(path);
    // A model from a file was open when the action started, so the dialog starts in that model's
    // folder, although the model itself is discarded first.
    QCOMPARE(m_openAsks.last().directory, QFileInfo(path).absolutePath());

    m_answers << QMessageBox::Discard;
    trigger("mCloseProject");
    openFile(path);
    // After a separate close there is no file to follow, and the start folder is the desktop
    // again.
    QCOMPARE(m_openAsks.last().directory, desktop);

    m_answers << QMessageBox::Discard;
    trigger("mCreateProject");
    // The empty answer cancels the next open. The unsaved model has no file either, so the start
    // folder is again the desktop, and no model is left open to raise a question when the real
    // dialog is used below.
    m_openAnswer.clear();
    m_answers << QMessageBox::Discard;
    trigger("mOpenProject");
    QCOMPARE(m_openAsks.last().directory, desktop);

    // The real dialog shows that folder with no file name typed in.
    ControllerActionProject::setOpenFileAsker(nullptr);
    QString shownFolder;
    // This starting value makes the last check fail if the dialog was never read, since an empty
    // name is the expected result.
    QString typedName = QStringLiteral("(no dialog)");
    QTimer reader;
    // The trigger below blocks in the dialog's modal loop, where this timer keeps running. It
    // tries every 10 ms until the active modal widget is a file dialog, reads it and rejects it,
    // which lets the trigger return.
    connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        reader.stop();
        shownFolder = dialog->directory().absolutePath();
        // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no
        // such child.
        typedName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    reader.start(10);
    trigger("mOpenProject");
    QCOMPARE(shownFolder, desktop);
    QCOMPARE(typedName, QString());
}

void tst_ProjectController::cancelledOpenLeavesThePreviousModelClosed()
{
    trigger("mCreateProject");
    m_answers << QMessageBox::Discard;
    // The old model is closed before the file is asked for, so cancelling the dialog does not
    // bring it back.
    openFile(QString());
    QCOMPARE(m_openAsks.size(), 1);
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
}

void tst_ProjectController::closeQuestion_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<int>("boxes");

    // model: "new", "saved" (opened from a copy of a file) or "errors" (opened, with an
    // integrity error). onDisk: "written" (the file the save went to is there and holds the
    // model), "unchanged" (the opened file's bytes as copied), "nothing" (no file written).
    const int save = QMessageBox::Save;
    // The buttons travel through the table as int, and closeQuestion() casts them back.
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("new model, save") << "new" << save << "chosen.xml" << true << "written" << 1;
    QTest::newRow("new model, save, dialog cancelled")
        << "new" << save << "" << false << "nothing" << 1;
    QTest::newRow("new model, discard") << "new" << discard << "" << true << "nothing" << 1;
    QTest::newRow("new model, cancel") << "new" << cancel << "" << false << "nothing" << 1;
    // saveTo is empty in the rows for opened models because a save goes to the file they came
    // from.
    QTest::newRow("saved model, save") << "saved" << save << "" << true << "written" << 1;
    QTest::newRow("saved model, discard") << "saved" << discard << "" << true << "unchanged" << 1;
    QTest::newRow("saved model, cancel") << "saved" << cancel << "" << false << "unchanged" << 1;
    QTest::newRow("model with errors, discard")
        << "errors" << discard << "" << true << "unchanged" << 1;
    QTest::newRow("model with errors, cancel")
        << "errors" << cancel << "" << false << "unchanged" << 1;
    // As Ctrl+S answers it: the place cannot be written, another place is asked for, and the
    // same place chosen again fails with the error itself.
    QTest::newRow("save failure keeps the model open")
        << "new" << save << "missing/chosen.xml" << false << "nothing" << 3;
}

void tst_ProjectController::closeQuestion()
{
    QFETCH(QString, model);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closed);
    QFETCH(QString, onDisk);
    QFETCH(int, boxes);

    QString path;
    if (model == QLatin1String("new")) {
        trigger("mCreateProject");
        // An empty saveTo leaves the save answer null, which is how the "dialog cancelled" row is
        // played.
        path = saveTo.isEmpty() ? QString() : m_dir->filePath(saveTo);
        m_saveAnswer = path;
    } else {
        path = copyFixture(model == QLatin1String("saved")
                ? QStringLiteral("modelfiles_example.xml")
                : QStringLiteral("modelfiles_integrity_errors.xml"));
        openFile(path);
    }
    // The bytes are read before the file is removed below and before the close can change them.
    const QByteArray before = path.isEmpty() ? QByteArray() : fileBytes(path);
    // Removing the file makes any write by the close visible: after Save it must be back, after
    // Discard or Cancel it must still be gone.
    if (model == QLatin1String("saved"))
        QFile::remove(path);
    QCOMPARE(projectTree()->topLevelItemCount(), 1);
    // The name is taken now because the tree is empty once the model is closed.
    const QString name = rootName();

    m_answers << QMessageBox::StandardButton(answer);
    trigger("mCloseProject");

    QCOMPARE(m_boxes.size(), boxes);
    const Box question = m_boxes.first();
    QVERIFY(question.title.isEmpty());
    if (model == QLatin1String("errors")) {
        // A model with integrity errors cannot be saved, so its question has no Save button.
        QCOMPARE(question.buttons, QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(question.text,
            QStringLiteral("Модель '%1' содержит ошибки и не может быть сохранена. Закрыть "
                           "модель без сохранения?")
                .arg(name));
    } else {
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.text,
            QStringLiteral("Модель '%1' физически не сохранена. Хотите сохранить модель?")
                .arg(name));
    }
    // The three boxes come in order: the close question, the warning that the place cannot be
    // written, and the error from the second attempt at the same path.
    if (boxes == 3) {
        QVERIFY(m_boxes.at(1).text.startsWith(QStringLiteral("Невозможно сохранить модель")));
        QCOMPARE(m_boxes.last().title, QStringLiteral("Ошибка"));
    }

    QCOMPARE(projectTree()->topLevelItemCount(), closed ? 0 : 1);
    // The save action is enabled exactly when a model is still open, so it has to agree with the
    // tree.
    QCOMPARE(m_window->findChild<QAction *>("toolSaveTabProject")->isEnabled(), !closed);

    if (onDisk == QLatin1String("written")) {
        QVERIFY(fileBytes(path).contains("formatXmlVersion=\"2.0\""));
    } else if (onDisk == QLatin1String("unchanged")) {
        // A "saved" model's file was removed before the question, so untouched means still absent.
        // A model with errors kept its file, which is compared byte for byte.
        if (model == QLatin1String("saved"))
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(fileBytes(path), before);
    } else {
        // init() made the folder empty and a new model copies no fixture into it, so a file listed
        // here would come from the close.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
    }
}

void tst_ProjectController::closeTwiceAsksOnce()
{
    trigger("mCreateProject");
    m_answers << QMessageBox::Discard;
    trigger("mCloseProject");
    trigger("mCloseProject");
    // The second close finds no model and shows no box, so the count stays at 1.
    QCOMPARE(m_boxes.size(), 1);
}

void tst_ProjectController::closeQuestionInEnglish()
{
    m_window->findChild<QAction *>(QStringLiteral("mEngLang"))->trigger();
    // Lets the posted language change events reach the widgets before the texts are used.
    QCoreApplication::processEvents();
    trigger("mCreateProject");
    m_answers << QMessageBox::Discard;
    trigger("mCloseProject");
    openFile(copyFixture(QStringLiteral("modelfiles_integrity_errors.xml")));
    // No answer is queued and this box has no Ok button, so the presenter falls back to Cancel.
    trigger("mCloseProject");
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Model 'Model 1' has never been saved. Do you want to save this model?"));
    QCOMPARE(m_boxes.last().text,
        QStringLiteral(
            "Model 'c1' has errors and cannot be saved. Close the model without saving?"));
    // Other tests in this process compare Russian texts, so the language is put back.
    m_window->findChild<QAction *>(QStringLiteral("mRusLang"))->trigger();
    QCoreApplication::processEvents();
}

void tst_ProjectController::closingTheWindow()
{
    trigger("mCreateProject");
    m_answers << QMessageBox::Cancel;
    // QWidget::close() returns false when the close event is ignored, which is how Cancel keeps
    // the window and its model.
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(rootName(), QStringLiteral("Model 1"));

    m_answers << QMessageBox::Discard;
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_boxes.size(), 2);
}

namespace {
// 6,000 characters without a blank, whose start and end tell them apart from their middle.
QString longName()
{
    // 5 + 5990 + 5 characters. The repeated middle holds no place to wrap a line, which makes it
    // hard on the layout of a message box.
    return QStringLiteral("Start") + QString(5990, QChar(0x0416)) + QStringLiteral("Final");
}
}

// The question quotes the start and the end of a long name; the model and its file keep it whole.
void tst_ProjectController::longNameIsShortenedInTheCloseQuestionOnly()
{
    const QString name = longName();
    const QString path = writeModelNamed(name);
    openFile(path);
    QCOMPARE(rootName(), name);

    m_answers << QMessageBox::Save;
    trigger("mCloseProject");

    QCOMPARE(m_boxes.size(), 1);
    // 60 characters, an ellipsis and 59 characters make 120. The start keeps "Start" and 55 of the
    // middle, the end keeps 54 of the middle and "Final".
    const QString shortened = name.left(60) + QChar(0x2026) + name.right(59);
    QCOMPARE(m_boxes.first().text,
        QStringLiteral("Модель '%1' физически не сохранена. Хотите сохранить модель?")
            .arg(shortened));
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
    QVERIFY(
        QString::fromUtf8(fileBytes(path)).contains(QStringLiteral("shortName=\"%1\"").arg(name)));
}

// The real question, on the screen with all its buttons in reach.
void tst_ProjectController::closeQuestionOfALongNameFitsTheScreen()
{
    openFile(writeModelNamed(longName()));
    // Without a presenter the real message box is shown, so the timer below has to answer it.
    UserMessageBox::setPresenter(nullptr);
    QRect placed;
    QRect screen;
    QList<QRect> buttons;
    // Fires once the box's modal loop runs. Geometry is read before the click on Discard, because
    // that click ends the loop and the box with it.
    QTimer::singleShot(0, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        placed = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        // Button positions are relative to their parent, so they are mapped to global coordinates
        // to compare them with the screen.
        for (QAbstractButton *button : box->buttons())
            buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        box->button(QMessageBox::Discard)->click();
    });
    trigger("mCloseProject");

    QVERIFY2(screen.contains(placed), placementText(placed, screen).constData());
    // Save, Discard and Cancel. The count also shows that the timer's code ran, as the list would
    // otherwise be empty and the loop below would check nothing.
    QCOMPARE(buttons.size(), 3);
    for (const QRect &button : qAsConst(buttons))
        QVERIFY(screen.contains(button));
    QCOMPARE(projectTree()->topLevelItemCount(), 0);
}

void tst_ProjectController::saveDialogSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("bare name gets the suffix") << "model"
                                               << "model.xml";
    QTest::newRow("name with a suffix stays") << "model.txt"
                                              << "model.txt";
    QTest::newRow("name with the suffix stays") << "model.xml"
                                                << "model.xml";
}

void tst_ProjectController::saveDialogSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);

    // The real dialog, answered by typing a name once it is up.
    QTimer typist;
    QString caption;
    connect(&typist, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before typing, so that a later tick cannot type the name a second time.
        typist.stop();
        caption = dialog->windowTitle();
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->clear();
        QTest::keyClicks(nameEdit, typed);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    typist.start(10);
    // Calls the file dialog helper directly, past the asker set in init(). It blocks until the
    // timer above has typed the name and pressed Return.
    const QString name = fileSystem().showSaveFileDialog(nullptr, QStringLiteral("Сохранить файл"),
        m_dir->path(), QStringLiteral("XML file (*.xml)"));
    QCOMPARE(caption, QStringLiteral("Сохранить файл"));
    QCOMPARE(name, QDir(m_dir->path()).filePath(chosen));
}

void tst_ProjectController::diagnosticsOnlyWhenTheirCategoryIsOn_data()
{
    QTest::addColumn<QString>("rules");
    // "%1" stands for the model's file and "%2" for its size once saved.
    QTest::addColumn<QStringList>("diagnostics");

    // The model's list of texts with a default value is read with the value reader's warning,
    // which prints whatever the debug rules say.
    const QString listOfTexts = QStringLiteral("lunor.files: Не проверенный функционал");
    // The reader's warning comes first in each row because it is given while the file is being
    // read, before the line that reports the model as opened.
    QTest::newRow("debug lines all off") << QString() << QStringList { listOfTexts };
    QTest::newRow("project") << "lunor.project.debug=true"
                             << QStringList { listOfTexts,
                                    "lunor.project: opened %1 holding classes 3, "
                                    "parameters 9, relations 4, rules 3, constraints 1",
                                    "lunor.project: saved to %1" };
    QTest::newRow("files") << "lunor.files.debug=true"
                           << QStringList { listOfTexts, "lunor.files: written: %1 %2 bytes" };
}

// Opening and saving a model tell what they did, each under its own category, and only when
// it is switched on.
void tst_ProjectController::diagnosticsOnlyWhenTheirCategoryIsOn()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, diagnostics);

    // A copy is used because the save below writes to the opened file.
    const QString path = copyFixture(QStringLiteral("modelfiles_tree.xml"));
    g_diagnostics.clear();
    QLoggingCategory::setFilterRules(rules);
    // The handler is in place for the open and the save alone, so messages from building the
    // window in init() are not collected.
    const QtMessageHandler previous = qInstallMessageHandler(keepDiagnostic);
    openFile(path);
    trigger("mSaveTabProject");
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(m_boxes.isEmpty());
    // The placeholders are filled in after the save, when the size of the written file is known.
    for (QString &diagnostic : diagnostics) {
        diagnostic.replace(QStringLiteral("%1"), path)
            .replace(QStringLiteral("%2"), QString::number(QFileInfo(path).size()));
    }
    // Joined into one string, a mismatch prints all the lines and not just the first that differs.
    QCOMPARE(g_diagnostics.join(QLatin1Char('\n')), diagnostics.join(QLatin1Char('\n')));
}

// The error of a file that cannot be opened holds several lines; each reaches the terminal
// behind the category, so that filtering by it keeps the whole error.
void tst_ProjectController::refusedFilesErrorCarriesItsCategoryOnEveryLine()
{
    const QString path = DATA_DIR + QStringLiteral("/modelfiles_damaged_not_xml.xml");
    QString error;
    // Loads the same file without the window, to get the error text that the log lines are
    // compared with.
    try {
        ModelManager manager;
        QFile file(path);
        manager.loadModel(file);
    } catch (const ExceptionSelko &refusal) {
        error = refusal.toString(true);
    }
    // An error of one line could not show whether the category is repeated, so the text must hold
    // more than three line breaks.
    QVERIFY2(error.count(QLatin1Char('\n')) > 3, qPrintable(error));
    // Takes off the closing newline, which would otherwise add an empty last line to the expected
    // list.
    error.chop(1);
    QStringList expected;
    for (const QString &line : error.split(QLatin1Char('\n')))
        expected << QStringLiteral("lunor.project: ") + line;

    g_terminalLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("lunor.project.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepTerminalLines);
    openFile(path);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(m_boxes.size(), 1);
    // Equal only if each line was logged behind its own category: a message logged whole would
    // leave the later lines bare in keepTerminalLines().
    QCOMPARE(g_terminalLines, expected);
}

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// slots to be found.
QTEST_MAIN(tst_ProjectController)
#include "tst_projectcontroller.moc"
