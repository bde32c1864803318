// Tests of the watch over a new element's page: what the user types or chooses there counts as an
// edit; what the program sets, an entry chosen again, and a button pressed, do not.
#include "UserInputWatch.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class tst_FrameUserInputWatch : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatTheUserDoes_data();
    void countsWhatTheUserDoes();
    void aLaterWatchSeesEveryWidget_data();
    void aLaterWatchSeesEveryWidget();
};

namespace {

// A page with one widget of every kind the watch knows, and a button.
struct Page : QWidget
{
    QLineEdit *line = new QLineEdit(this);
    QTextEdit *text = new QTextEdit(this);
    QPlainTextEdit *plain = new QPlainTextEdit(this);
    QSpinBox *spin = new QSpinBox(this);
    QDoubleSpinBox *doubleSpin = new QDoubleSpinBox(this);
    QComboBox *box = new QComboBox(this);
    QPushButton *button = new QPushButton(QStringLiteral("..."), this);

    Page()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *widget :
            std::initializer_list<QWidget *> { line, text, plain, spin, doubleSpin, box, button })
            layout->addWidget(widget);
        box->addItems({ QStringLiteral("one"), QStringLiteral("two") });
    }

    QWidget *widget(const QString &n_name) const
    {
        const QHash<QString, QWidget *> widgets { { "line", line }, { "text", text },
            { "plain", plain }, { "spin", spin }, { "doubleSpin", doubleSpin }, { "box", box },
            { "button", button } };
        return widgets.value(n_name);
    }

    // The program's own setting of the widget, as an editor loading its element does.
    void set(QWidget *n_widget) const
    {
        if (n_widget == line)
            line->setText(QStringLiteral("x"));
        else if (n_widget == text)
            text->setPlainText(QStringLiteral("x"));
        else if (n_widget == plain)
            plain->setPlainText(QStringLiteral("x"));
        else if (n_widget == spin)
            spin->setValue(3);
        else if (n_widget == doubleSpin)
            doubleSpin->setValue(3.5);
        else if (n_widget == box)
            box->setCurrentIndex(1);
    }
};

// The user opens the list with a click and takes the entry that many rows below the current one
// with Return.
void chooseFromTheList(QComboBox *n_box, int n_rowsDown)
{
    QTest::mouseClick(n_box, Qt::LeftButton);
    QAbstractItemView *list = n_box->view();
    QVERIFY(list->isVisible());
    for (int row = 0; row < n_rowsDown; ++row)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
}

// What the user or the program does to one widget of the page: "type", "step" (the arrow keys
// down and up), "set" (by the program), "press", "choose again" (the current entry of the list),
// "choose other" (the next entry of the list).
void act(Page &n_page, const QString &n_action)
{
    const QStringList words = n_action.split(QLatin1Char(' '));
    QWidget *target = n_page.widget(words.last());
    QVERIFY(target);
    if (words.first() == QLatin1String("type")) {
        target->setFocus();
        QTest::keyClicks(target, QStringLiteral("x"));
    } else if (words.first() == QLatin1String("step")) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key_Up);
    } else if (words.first() == QLatin1String("press")) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (words.first() == QLatin1String("set")) {
        n_page.set(target);
    } else {
        chooseFromTheList(n_page.box, words.at(1) == QLatin1String("again") ? 0 : 1);
    }
}

} // namespace

void tst_FrameUserInputWatch::countsWhatTheUserDoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("edited");

    QTest::newRow("typing into a line edit") << "type line" << true;
    QTest::newRow("text set into a line edit") << "set line" << false;
    QTest::newRow("typing into a text edit") << "type text" << true;
    QTest::newRow("text set into a text edit") << "set text" << false;
    QTest::newRow("typing into a plain text edit") << "type plain" << true;
    QTest::newRow("text set into a plain text edit") << "set plain" << false;
    QTest::newRow("arrow key on a spin box") << "step spin" << true;
    QTest::newRow("value set into a spin box") << "set spin" << false;
    QTest::newRow("arrow key on a double spin box") << "step doubleSpin" << true;
    QTest::newRow("value set into a double spin box") << "set doubleSpin" << false;
    QTest::newRow("entry chosen in a combo box by keys") << "step box" << true;
    QTest::newRow("another entry chosen from a combo box's list") << "choose other box" << true;
    QTest::newRow("the current entry chosen again from the list") << "choose again box" << false;
    QTest::newRow("entry set into a combo box") << "set box" << false;
    QTest::newRow("button pressed") << "press button" << false;
}

void tst_FrameUserInputWatch::countsWhatTheUserDoes()
{
    QFETCH(QString, action);
    QFETCH(bool, edited);

    Page page;
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    UserInputWatch watch(&page);
    QSignalSpy edits(&watch, &UserInputWatch::edited);

    act(page, action);
    QCOMPARE(!edits.isEmpty(), edited);
}

void tst_FrameUserInputWatch::aLaterWatchSeesEveryWidget_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("line edit") << "type line";
    QTest::newRow("text edit") << "type text";
    QTest::newRow("plain text edit") << "type plain";
    QTest::newRow("spin box") << "step spin";
    QTest::newRow("double spin box") << "step doubleSpin";
    QTest::newRow("combo box") << "choose other box";
}

// A page watched before, by a watch that has gone, is watched whole by the next one: the first
// leaves nothing on the widgets that the second would take for its own.
void tst_FrameUserInputWatch::aLaterWatchSeesEveryWidget()
{
    QFETCH(QString, action);

    Page page;
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto first = std::make_unique<UserInputWatch>(&page);
    first.reset();
    UserInputWatch second(&page);
    QSignalSpy edits(&second, &UserInputWatch::edited);

    act(page, action);
    QVERIFY(!edits.isEmpty());
}

QTEST_MAIN(tst_FrameUserInputWatch)
#include "tst_frame_userinputwatch.moc"
