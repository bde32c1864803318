// Tests of the watch over a new element's page: what the user types or chooses there counts as an
// edit; what the program sets, and a button pressed, do not.
#include "UserInputWatch.h"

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

class tst_FrameUserInputWatch : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatTheUserDoes_data();
    void countsWhatTheUserDoes();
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
};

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
    QTest::newRow("entry chosen in a combo box") << "step box" << true;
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

    const QStringList words = action.split(QLatin1Char(' '));
    const QHash<QString, QWidget *> widgets { { "line", page.line }, { "text", page.text },
        { "plain", page.plain }, { "spin", page.spin }, { "doubleSpin", page.doubleSpin },
        { "box", page.box }, { "button", page.button } };
    QWidget *target = widgets.value(words.at(1));
    QVERIFY(target);
    if (words.at(0) == QLatin1String("type")) {
        target->setFocus();
        QTest::keyClicks(target, QStringLiteral("x"));
    } else if (words.at(0) == QLatin1String("step")) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key_Up);
    } else if (words.at(0) == QLatin1String("press")) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else {
        page.line->setText(QStringLiteral("x"));
        page.text->setPlainText(QStringLiteral("x"));
        page.plain->setPlainText(QStringLiteral("x"));
        page.spin->setValue(3);
        page.doubleSpin->setValue(3.5);
        page.box->setCurrentIndex(1);
    }
    QCOMPARE(!edits.isEmpty(), edited);
}

QTEST_MAIN(tst_FrameUserInputWatch)
#include "tst_frame_userinputwatch.moc"
