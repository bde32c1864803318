/*
 * Drives the parameter chooser dialog with a small class tree and checks what it offers, when it
 * accepts and which id it returns. Helpers find tree items by their visible name and then select
 * or double-click them as a user would. Message boxes never open: a presenter set on
 * UserMessageBox before each test writes them to a list and answers Ok. Most tests fill the dialog
 * with setData() first, then filter or select, and end by reading the result or the chosen id.
 */
#include "../common/ClassTreeFixture.h"

#include "RuleWidgets/dChooseParamRule.h"
#include "UserMessageBox.h"

#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace classtree;

namespace {

// The small class tree with a text parameter s1 in B.
struct Model
{
    // Built by its initializer before the constructor body runs, so class B already exists when s1
    // is added to it.
    SmallTree tree = buildSmallTree();
    ParameterModel::ParameterModelPtr s1;

    Model()
    {
        s1 = makeParameter(QStringLiteral("s1"), QVariant::String);
        tree.B->addParameter(s1);
    }
};

QTreeWidget *treeOf(dChooseParamRule &n_dialog)
{
    return n_dialog.findChild<QTreeWidget *>();
}

// The recursive flag matters because findItems() otherwise looks at top-level items alone. Hidden
// items are found as well, so a hit does not mean the user can see the item. Names should be
// unique in the tree, since the first match wins.
QTreeWidgetItem *itemNamed(dChooseParamRule &n_dialog, const QString &n_name)
{
    const QList<QTreeWidgetItem *> found
        = treeOf(n_dialog)->findItems(n_name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Listed and shown: the item and every item above it are visible.
bool offered(dChooseParamRule &n_dialog, const QString &n_name)
{
    // Hiding a parent takes its children out of view without marking them as hidden, so the walk
    // has to go up to the top. A name that is not listed gives a null item, skips the loop and
    // ends in false.
    for (QTreeWidgetItem *item = itemNamed(n_dialog, n_name); item; item = item->parent()) {
        if (item->isHidden())
            return false;
        if (!item->parent())
            return true;
    }
    return false;
}

// QVERIFY leaves the function with a bare return when it fails, so this helper has to return void.
void select(dChooseParamRule &n_dialog, const QString &n_name)
{
    QTreeWidgetItem *item = itemNamed(n_dialog, n_name);
    QVERIFY(item);
    treeOf(n_dialog)->setCurrentItem(item);
}

void doubleClick(dChooseParamRule &n_dialog, const QString &n_name)
{
    QTreeWidget *tree = treeOf(n_dialog);
    QTreeWidgetItem *item = itemNamed(n_dialog, n_name);
    QVERIFY(item);
    // visualItemRect() is given in viewport coordinates, so the item must be scrolled into view
    // first. Otherwise the click could land outside the visible area.
    tree->scrollToItem(item);
    const QPoint centre = tree->visualItemRect(item).center();
    // A real double click: the first click presses the item, the second one is the double.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

class tst_ChooseParam : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okRefusesWithoutAParameter_data();
    void okRefusesWithoutAParameter();
    void doubleClickOnAParameterAccepts();
    void doubleClickOnAClassAsksAgain();
    void filtersByType_data();
    void filtersByType();
    void boundParameterIsSelected();
    void leftOutParametersAreNotOffered();
    void realDialogEndsWithCancel();
    void refusalBox();

private:
    QStringList m_boxes;
};

// Runs before every test function and every data row, so each starts with an empty list. The
// presenter holds a pointer to this object, and cleanup() takes it away again.
void tst_ChooseParam::init()
{
    m_boxes.clear();
    UserMessageBox::setPresenter(
        [this](QWidget *n_parent, QMessageBox::Icon, const QString &n_title, const QString &n_text,
            QMessageBox::StandardButtons) {
            // One string carries three facts: a "parented " prefix if the box has a parent, then
            // the title, then the text. An expected entry with the bare text therefore also says
            // that there was no parent and no title.
            m_boxes << (n_parent ? QStringLiteral("parented ") : QString()) + n_title + n_text;
            return QMessageBox::Ok;
        });
}

void tst_ChooseParam::cleanup()
{
    UserMessageBox::setPresenter({});
}

void tst_ChooseParam::okRefusesWithoutAParameter_data()
{
    QTest::addColumn<QString>("selected"); // empty: nothing selected
    QTest::newRow("nothing selected") << QString();
    QTest::newRow("a class selected") << QStringLiteral("A");
}

void tst_ChooseParam::okRefusesWithoutAParameter()
{
    QFETCH(QString, selected);
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    dialog.show();
    if (!selected.isEmpty())
        select(dialog, selected);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("okButton"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_boxes, QStringList { QStringLiteral("Выберите параметр") });
    QVERIFY(dialog.isVisible());
    // Even with class A selected the id stays empty, so a class name can never come out as a
    // chosen parameter.
    QCOMPARE(dialog.getChooseId(), QString());

    // The refusal must leave the dialog usable: choosing p2 in the same window and pressing OK
    // again accepts it, and the box count stays at one.
    select(dialog, QStringLiteral("p2"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getChooseId(), QStringLiteral("p2"));
}

void tst_ChooseParam::doubleClickOnAParameterAccepts()
{
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    dialog.show();
    doubleClick(dialog, QStringLiteral("p3"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // The id has to remain readable after the dialog has closed, because callers ask for it then.
    QCOMPARE(dialog.getChooseId(), QStringLiteral("p3"));
    QVERIFY(m_boxes.isEmpty());
}

void tst_ChooseParam::doubleClickOnAClassAsksAgain()
{
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    dialog.show();
    doubleClick(dialog, QStringLiteral("B"));
    // The list holds exactly one entry, so a double click made of several mouse events must not
    // ask twice.
    QCOMPARE(m_boxes, QStringList { QStringLiteral("Выберите параметр") });
    QVERIFY(dialog.isVisible());
}

// UserType works as "no filter" and shows numbers and texts alike. Invalid is the opposite case:
// it offers nothing, as does Bool, which no parameter in the tree has.
void tst_ChooseParam::filtersByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("texts");
    QTest::newRow("every type") << int(QVariant::UserType) << true << true;
    QTest::newRow("numbers") << int(QVariant::Double) << true << false;
    QTest::newRow("texts") << int(QVariant::String) << false << true;
    QTest::newRow("a type nobody has") << int(QVariant::Bool) << false << false;
    QTest::newRow("unknown type") << int(QVariant::Invalid) << false << false;
}

void tst_ChooseParam::filtersByType()
{
    QFETCH(int, type);
    QFETCH(bool, numbers);
    QFETCH(bool, texts);
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    dialog.setFilterType(QVariant::Type(type));
    // These checks read the hidden flags of the items, which are set without the dialog being
    // shown. It is shown below only where a real click is needed.
    QCOMPARE(offered(dialog, QStringLiteral("p1")), numbers);
    QCOMPARE(offered(dialog, QStringLiteral("p3")), numbers);
    QCOMPARE(offered(dialog, QStringLiteral("s1")), texts);
    // With everything filtered out, OK has nothing to accept and must refuse with one box, leaving
    // the dialog open.
    if (!numbers && !texts) {
        dialog.show();
        QTest::mouseClick(
            dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(dialog.isVisible());
    }
}

void tst_ChooseParam::boundParameterIsSelected()
{
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    dialog.setFilterType(QVariant::Double);
    QString bound = QStringLiteral("p1");
    dialog.setCurrentParameter(bound);
    // The bound parameter counts as chosen at once, without a click or OK.
    QCOMPARE(dialog.getChooseId(), QStringLiteral("p1"));
}

void tst_ChooseParam::leftOutParametersAreNotOffered()
{
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    // The list may contain a null pointer, which must do no harm. Checking p1 as well shows that
    // only the listed parameter disappears, not its neighbours.
    dialog.setFilterParameters({ model.tree.p2, ParameterModel::ParameterModelPtr() });
    QVERIFY(!offered(dialog, QStringLiteral("p2")));
    QVERIFY(offered(dialog, QStringLiteral("p1")));
}

void tst_ChooseParam::realDialogEndsWithCancel()
{
    Model model;
    dChooseParamRule dialog;
    dialog.setData(model.tree.T.data());
    // exec() blocks until the dialog closes, so the click has to be queued beforehand. The zero
    // timer fires once the dialog's event loop is running.
    QTimer::singleShot(0, &dialog,
        [&dialog] { dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Выбор параметра"));
}

void tst_ChooseParam::refusalBox()
{
    QList<UserMessageBox::Request> requests;
    // This presenter receives the whole request, with window icon, picture and buttons, which the
    // simpler one in init() is not given.
    UserMessageBox::setRequestPresenter([&requests](const UserMessageBox::Request &n_request) {
        requests.append(n_request);
        return QMessageBox::Ok;
    });
    Model model;
    QWidget window;
    dChooseParamRule dialog(&window);
    dialog.setData(model.tree.T.data());
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(requests.size(), 1);
    const UserMessageBox::Request &box = requests.first();
    // The box has no parent even though the dialog itself was given one.
    QCOMPARE(box.parent, nullptr);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.text, QStringLiteral("Выберите параметр"));
    QCOMPARE(box.windowIcon, QStringLiteral(":/prog/Images/24x24/error.png"));
    QCOMPARE(box.iconPicture, QString());
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.defaultButton, QMessageBox::Ok);
    // The icon path points into the resource system, so the resource has to be registered before
    // QImage can open it. Loading the picture proves more than the matching path above: that the
    // file is really there.
    Q_INIT_RESOURCE(lunor_images);
    QVERIFY(!QImage(box.windowIcon).isNull());
}

QTEST_MAIN(tst_ChooseParam)
#include "tst_chooseparam.moc"
