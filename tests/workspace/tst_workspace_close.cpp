#include "WorkspaceWindow.h"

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
};

namespace {

QTextEdit *description(QWidget *n_page)
{
    return n_page->findChild<QTextEdit *>(QStringLiteral("teDescription"));
}

QLineEdit *line(QWidget *n_page, const char *n_name)
{
    return n_page->findChild<QLineEdit *>(QString::fromLatin1(n_name));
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
    for (const char *way : { "close", "open", "create", "window", "exit" }) {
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

    if (way == QLatin1String("close"))
        w.trigger("mCloseProject");
    else if (way == QLatin1String("open"))
        w.trigger("mOpenProject");
    else if (way == QLatin1String("create"))
        w.trigger("mCreateProject");
    else if (way == QLatin1String("window"))
        QVERIFY(!w.window->close());
    else
        w.trigger("mExit");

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

QTEST_MAIN(tst_WorkspaceClose)
#include "tst_workspace_close.moc"
