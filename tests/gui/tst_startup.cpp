/*
 * Checks the helpers a program start relies on, using real files, permissions and windows where it
 * can. Configuration files and runtime directories are laid out in temporary folders and then read
 * or judged by the functions under test. Message boxes are tested in two ways: a presenter stands
 * in for the box and records what it is given, or the real modal box opens. As showing a real box
 * blocks, each such test first queues a zero timer, which runs inside the box's event loop, copies
 * what it needs into local variables and clicks Ok. The checks follow once the call returns.
 */
#include "../common/ScreenPlacement.h"
#include "ExceptionSelko.h"
#include "MainTitle.h"
#include "RuntimeDirectory.h"
#include "StartupConfiguration.h"
#include "UserMessageBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Start-up helpers: the title, the configuration file beside the program, and the seam
// through which every message box goes.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void mainTitle();
    void programDirectory_data();
    void programDirectory();
    void defaultLanguage_data();
    void defaultLanguage();
    void missingConfigurationReadsEmpty();
    void privateRuntimeDirectory_data();
    void privateRuntimeDirectory();
    void runtimeDirectoryNamedOnlyWhenUnset();

    void presenterReceivesTheErrorChain();
    void realMessageBoxShowsPlainText();
    void realMessageBoxStaysOnTheScreen_data();
    void realMessageBoxStaysOnTheScreen();
    void copiedBoxTextHasNoBreaks_data();
    void copiedBoxTextHasNoBreaks();
};

void tst_Startup::cleanup()
{
    // Runs after each test function and data row. The presenter set by
    // presenterReceivesTheErrorChain refers to local variables of that function, so it must not
    // outlive it, and the later tests need the real box.
    UserMessageBox::setPresenter(UserMessageBox::Presenter());
}

void tst_Startup::mainTitle()
{
    QCOMPARE(getMainTitle(false), QStringLiteral("Lunor"));
    // The long title takes the first two of the four numbers in the version text: 2.1 out of
    // 2.1.2.1.
    QCOMPARE(getMainTitle(true), QStringLiteral("Lunor 2.1"));
    QCOMPARE(QString::fromLatin1(LUNOR_VERSION_TEXT), QStringLiteral("2.1.2.1"));
}

void tst_Startup::programDirectory_data()
{
    QTest::addColumn<QString>("applicationDir");
    QTest::addColumn<QString>("configurationPath");

    QTest::newRow("plain directory") << "/opt/lunor/bin"
                                     << "/opt/lunor/bin/VIRevodovuva.cfg";
    // Inside a bundle the file belongs beside the bundle: everything from "/Lunor.app" on is cut
    // off, which leaves /Applications.
    QTest::newRow("inside the bundle") << "/Applications/Lunor.app/Contents/MacOS"
                                       << "/Applications/VIRevodovuva.cfg";
    // With the bundle name at the very start there is no folder in front of it to fall back to,
    // and the path stays whole.
    QTest::newRow("bundle name at the start") << "Lunor.app/Contents/MacOS"
                                              << "Lunor.app/Contents/MacOS/VIRevodovuva.cfg";
    QTest::newRow("other case is no bundle") << "/Applications/lunor.app/Contents"
                                             << "/Applications/lunor.app/Contents/VIRevodovuva.cfg";
}

void tst_Startup::programDirectory()
{
    QFETCH(QString, applicationDir);
    QFETCH(QString, configurationPath);
    QCOMPARE(StartupConfiguration::configurationPath(
                 StartupConfiguration::programDirectory(applicationDir)),
        configurationPath);
}

void tst_Startup::defaultLanguage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");

    QTest::newRow("blanks around the value") << QByteArray("DEFAULT_LANGUAGE =  eng \n") << "eng";
    QTest::newRow("after other lines")
        << QByteArray("# settings\nOTHER=1\nDEFAULT_LANGUAGE=ru\n") << "ru";
    QTest::newRow("first matching line wins")
        << QByteArray("DEFAULT_LANGUAGE=eng\nDEFAULT_LANGUAGE=ru\n") << "eng";
    QTest::newRow("key anywhere in the line") << QByteArray("x DEFAULT_LANGUAGE y = eng") << "eng";
    QTest::newRow("value keeps later equals signs")
        << QByteArray("DEFAULT_LANGUAGE=a=b\n") << "a=b";
    QTest::newRow("key is case-sensitive") << QByteArray("default_language=eng\n") << QString();
    // The first line holding the key decides even without an equals sign, so the valid second line
    // is not reached.
    QTest::newRow("matching line without equals ends the reading")
        << QByteArray("DEFAULT_LANGUAGE\nDEFAULT_LANGUAGE=eng\n") << QString();
    // The length is given because a QByteArray made from a bare literal would stop at the zero
    // byte: 20 characters up to "eng", the zero, 7 of "garbage" and the line end make 29.
    QTest::newRow("line ends at a zero byte")
        << QByteArray("DEFAULT_LANGUAGE=eng\0garbage\n", 29) << "eng";
    // Counted the same way: "x", the zero, 20 characters and the line end make 23. The key lies
    // behind the zero, so the line does not match.
    QTest::newRow("key after a zero byte is not seen")
        << QByteArray("x\0DEFAULT_LANGUAGE=eng\n", 23) << QString();
    QTest::newRow("utf-8 value") << QByteArray("DEFAULT_LANGUAGE=русский\n") << "русский";
    QTest::newRow("no such line") << QByteArray("LANGUAGE=eng\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
}

void tst_Startup::defaultLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile writer(StartupConfiguration::configurationPath(dir.path()));
    QVERIFY(writer.open(QIODevice::WriteOnly));
    writer.write(content);
    // Closing writes the buffered content to disk before a second QFile reads the same path.
    writer.close();

    // The file is handed over unopened; opening it is up to readDefaultLanguage.
    QFile file(StartupConfiguration::configurationPath(dir.path()));
    QCOMPARE(StartupConfiguration::readDefaultLanguage(file), value);
}

void tst_Startup::missingConfigurationReadsEmpty()
{
    QTemporaryDir dir;
    QFile missing(StartupConfiguration::configurationPath(dir.path()));
    QCOMPARE(StartupConfiguration::readDefaultLanguage(missing), QString());

    // A directory in the file's place cannot be read as text.
    QVERIFY(QDir(dir.path()).mkdir(StartupConfiguration::CONFIGURATION_FILE_NAME));
    QFile directory(StartupConfiguration::configurationPath(dir.path()));
    QCOMPARE(StartupConfiguration::readDefaultLanguage(directory), QString());
}

void tst_Startup::privateRuntimeDirectory_data()
{
    // The wording steers the set-up in privateRuntimeDirectory: a value ending in "directory" gets
    // one made, "open" at the start gives it mode 0755, and "another user's" changes its owner. A
    // new row has to fit these patterns.
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<bool>("taken");

    QTest::newRow("nothing: made") << QString() << true;
    QTest::newRow("own directory open to others: closed") << "open directory" << true;
    QTest::newRow("own private directory: kept") << "private directory" << true;
    QTest::newRow("another user's directory") << "another user's directory" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("a symbolic link to a directory") << "link" << false;
}

namespace {
mode_t modeOf(const QString &n_path)
{
    struct stat status;
    // lstat describes a link itself and not its target. A path that cannot be examined gives 0,
    // which S_ISDIR rejects.
    return ::lstat(QFile::encodeName(n_path).constData(), &status) == 0 ? status.st_mode : 0;
}
}

// The directory the toolkit would fall back to is taken only when it is the user's alone, and a
// link is never followed: the temporary folder is open to every user.
void tst_Startup::privateRuntimeDirectory()
{
    QFETCH(QString, inPlace);
    QFETCH(bool, taken);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // This first call finds an empty folder and makes the directory, which reveals the name it
    // uses. The directory is then removed so that the row can put its own object in that place.
    const QString expected = RuntimeDirectory::privateDirectory(temporary.path());
    QVERIFY(expected.startsWith(temporary.path() + QStringLiteral("/runtime-")));
    QVERIFY(QDir(expected).removeRecursively());
    const QByteArray path = QFile::encodeName(expected);
    const QString elsewhere = temporary.filePath(QStringLiteral("elsewhere"));
    QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0755), 0);
    // The mode is read back rather than taken as 0755, because the umask may have cut it. It is
    // compared again at the end to show that nothing changed the link's target.
    const mode_t elsewhereMode = modeOf(elsewhere);

    if (inPlace.endsWith(QStringLiteral("directory"))) {
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
        // mkdir's mode is cut by the umask, so chmod sets the exact one: 0755 for the open
        // directory and 0700 for the others.
        QCOMPARE(
            ::chmod(path.constData(), inPlace.startsWith(QStringLiteral("open")) ? 0755 : 0700), 0);
    }
    // The superuser gives the directory to user 65534, anyone else tries to give it to the
    // superuser, and a refusal skips the row. A group of -1 leaves the group as it is.
    if (inPlace.startsWith(QStringLiteral("another user's"))
        && ::chown(path.constData(), ::geteuid() == 0 ? 65534 : 0, static_cast<gid_t>(-1)) != 0)
        QSKIP("Only the superuser gives a directory to another user");
    if (inPlace == QStringLiteral("file")) {
        QFile file(expected);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (inPlace == QStringLiteral("link"))
        QVERIFY(QFile::link(elsewhere, expected));

    QCOMPARE(RuntimeDirectory::privateDirectory(temporary.path()), taken ? expected : QString());
    if (taken) {
        const mode_t mode = modeOf(expected);
        QVERIFY(S_ISDIR(mode));
        // The mask takes in the set-user, set-group and sticky bits as well, so the mode must be
        // exactly 0700. The directory that began as 0755 must have been closed by the call.
        QCOMPARE(mode & 07777, mode_t(0700));
    }
    QCOMPARE(modeOf(elsewhere), elsewhereMode);
}

// A runtime directory the session names is the session's; only without one does the program
// name its own, in the temporary folder.
void tst_Startup::runtimeDirectoryNamedOnlyWhenUnset()
{
    // qgetenv returns a null array for a variable that is not set and an empty one for a variable
    // set to nothing. Restoring relies on that difference.
    const QByteArray keptRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray keptTemporary = qgetenv("TMPDIR");
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));

    qputenv("XDG_RUNTIME_DIR", QByteArrayLiteral("/run/user/elsewhere"));
    const QString whenSet = RuntimeDirectory::provide();
    const QByteArray afterSet = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString whenUnset = RuntimeDirectory::provide();
    const QByteArray afterUnset = qgetenv("XDG_RUNTIME_DIR");

    // The environment is put back before the first comparison: a failing QCOMPARE leaves the
    // function at once, and the later tests would then run with the changed variables.
    qputenv("XDG_RUNTIME_DIR", keptRuntime);
    if (keptRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", keptTemporary);
    if (keptTemporary.isNull())
        qunsetenv("TMPDIR");

    QCOMPARE(whenSet, QString());
    QCOMPARE(afterSet, QByteArrayLiteral("/run/user/elsewhere"));
    // Asking for the same folder again gives the same path, since a private directory of the
    // user's own is kept.
    QCOMPARE(whenUnset, RuntimeDirectory::privateDirectory(temporary.path()));
    QVERIFY(whenUnset.startsWith(temporary.path() + QStringLiteral("/runtime-")));
    QCOMPARE(afterUnset, QFile::encodeName(whenUnset));
}

void tst_Startup::presenterReceivesTheErrorChain()
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    // The lambda takes the place of the box: it records what it is given and answers Ok without
    // opening a window.
    UserMessageBox::setPresenter([&](QWidget *, QMessageBox::Icon n_icon, const QString &n_title,
                                     const QString &n_text, QMessageBox::StandardButtons) {
        icon = n_icon;
        title = n_title;
        text = n_text;
        return QMessageBox::Ok;
    });

    const auto cause = QSharedPointer<ExceptionSelko>::create(
        500, QStringLiteral("inner cause"), QStringLiteral("Inner"), QStringLiteral("inner()"));
    const ExceptionSelko error(500, QStringLiteral("outer error"), QStringLiteral("Outer"),
        QStringLiteral("outer()"), cause);
    UserMessageBox::showError(nullptr, QStringLiteral("Ошибка"), error);

    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(title, QStringLiteral("Ошибка"));
    QCOMPARE(text, error.toString(true));
    QVERIFY(
        text.indexOf(QStringLiteral("inner cause")) < text.indexOf(QStringLiteral("outer error")));
}

// Texts can come from model files: markup in them must reach the user as typed.
void tst_Startup::realMessageBoxShowsPlainText()
{
    const QString text = QStringLiteral("<b>model.xml</b> & <i>line 3</i>");
    // Starts with a value other than the expected one, so the comparison fails if the timer's code
    // does not get as far as reading the box.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Has to be queued before the box is shown, because show does not return until the box is
    // closed.
    QTimer::singleShot(0, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        format = box->textFormat();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });

    const QMessageBox::StandardButton answer = UserMessageBox::show(
        nullptr, QMessageBox::Warning, QStringLiteral("Title"), text, QMessageBox::Ok);

    QCOMPARE(answer, QMessageBox::Ok);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
}

void tst_Startup::realMessageBoxStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("text");

    // 6000 letters without a blank give the box nowhere to wrap by itself. The other rows strain
    // it differently: one line of 1000 words, 1000 short lines, and 40 lines of 200 wide letters.
    const QString unbroken = QString(6000, QChar(0x0416));
    const ExceptionSelko error(
        500, QStringLiteral("Name: ") + unbroken, QStringLiteral("Outer"), QStringLiteral("f()"));
    QTest::newRow("error quoting a name without blanks") << error.toString(true);
    QString words;
    for (int i = 0; i < 1000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    QTest::newRow("line of words") << words;
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("line %1").arg(i);
    QTest::newRow("a thousand lines") << lines.join(QLatin1Char('\n'));
    QStringList longLines;
    for (int i = 0; i < 40; ++i)
        longLines << QString(200, QLatin1Char('W'));
    QTest::newRow("forty lines of four rows") << longLines.join(QLatin1Char('\n'));
}

// However long the text a box quotes, the box and its buttons are on the screen, showing how
// the text starts and how it ends.
void tst_Startup::realMessageBoxStaysOnTheScreen()
{
    QFETCH(QString, text);

    QRect placed;
    QRect screen;
    QRect button;
    QString shown;
    QTimer::singleShot(0, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The frame geometry includes the title bar and borders, and the available geometry leaves
        // out space the desktop reserves, so the whole window must fit into what is usable.
        placed = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // A button's position is relative to its parent, so it is mapped to global coordinates
        // before it can be compared with the screen.
        button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shown = box->text().remove(QChar(0x200B));
        ok->click();
    });
    UserMessageBox::show(
        nullptr, QMessageBox::Information, QStringLiteral("Title"), text, QMessageBox::Ok);

    QVERIFY2(screen.contains(placed), placementText(placed, screen).constData());
    QVERIFY(screen.contains(button));
    // Only the first and last 30 characters are compared, so the box is free to shorten the middle
    // of a long text.
    QVERIFY(shown.startsWith(text.left(30)));
    QVERIFY(shown.endsWith(text.right(30)));
}

void tst_Startup::copiedBoxTextHasNoBreaks_data()
{
    QTest::addColumn<QString>("text");
    // The selection runs from the first of these characters in the box to the second; an empty
    // one stands for the start or the end of the text.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // The long name has 50 letters "a", one "Q" and 49 letters "b", 100 in all. The single Q marks
    // a spot in its middle where a selection can end.
    const QString path = QStringLiteral("Не удалось открыть файл /home/user/") + QString(50, 'a')
        + QStringLiteral("Q") + QString(49, 'b') + QStringLiteral("/model.xml.");
    QTest::newRow("the whole text") << path << QString() << QString();
    QTest::newRow("from the start of a long name to the end") << path << "/" << QString();
    QTest::newRow("into the middle of a long name") << path << QString() << "Q";
    QString ownBreak = path;
    // This zero-width space belongs to the text itself. It lies between "/" and "/model", so it
    // must survive the copying while the breaks added for display vanish.
    ownBreak.insert(ownBreak.indexOf('Q'), QChar(0x200B));
    QTest::newRow("a name holding a break of its own") << ownBreak << "/"
                                                       << "/model";
}

// A long name is shown with breaks that help the box wrap it; what the user selects in the box
// and copies is the text the program meant.
void tst_Startup::copiedBoxTextHasNoBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);

    int breaks = 0;
    QString copied;
    QTimer::singleShot(0, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QString shown = label->text();
        // The text's own breaks are subtracted, which leaves the number that was added for
        // display.
        breaks = shown.count(QChar(0x200B)) - text.count(QChar(0x200B));
        // Added breaks shift positions, so the ends of the selection are looked up in the shown
        // text here and again in the original text below.
        const int start = from.isEmpty() ? 0 : shown.indexOf(from);
        const int end = to.isEmpty() ? shown.size() : shown.indexOf(to);
        label->setSelection(start, end - start);
        label->setFocus();
        // Emptied first, so that text left from an earlier row cannot pass for the copied one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
    });
    UserMessageBox::show(
        nullptr, QMessageBox::Information, QStringLiteral("Title"), text, QMessageBox::Ok);

    // Without at least one added break the row would prove nothing about their removal.
    QVERIFY(breaks > 0);
    const int start = from.isEmpty() ? 0 : text.indexOf(from);
    const int end = to.isEmpty() ? text.size() : text.indexOf(to);
    QCOMPARE(copied, text.mid(start, end - start));
    // Read once more after the box has closed: the clipboard must still hold the same text.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
