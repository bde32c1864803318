/*
 * Checks two small dialogs, the way the main window opens them, and a tree filter proxy. The
 * dialog cases build a dialog on the stack, reach its widgets by object name and compare their
 * texts. The filter cases build a model from indented lines and flatten what the proxy still shows
 * into a list of names. The installed translator and the dialog runner outlive a single case, so
 * cleanup() resets both. Cases with a _data() partner run once per row of its table.
 */
#include "PrimitiveWidgets/TreeProxyFilter.h"
#include "dAboutProgram.h"
#include "dEditModelInformation.h"
#include "frmMainIDE.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

namespace {

// n_name must be the object name of an existing label, since the lookup result is dereferenced
// directly.
QString labelText(const QWidget &n_dialog, const char *n_name)
{
    return n_dialog.findChild<QLabel *>(QLatin1String(n_name))->text();
}

QLineEdit *field(const QWidget &n_dialog, const char *n_name)
{
    return n_dialog.findChild<QLineEdit *>(QLatin1String(n_name));
}

// The brackets keep an empty field visible: "1..3.4" reads as [1][][3][4], where plain joining
// would lose the gap.
QString versionFields(const QWidget &n_dialog)
{
    QStringList parts;
    for (const char *name :
        { "leAlphaVersion", "leBetaVersion", "leReleaseVersion", "lePublicRelease" })
        parts << QLatin1Char('[') + field(n_dialog, name)->text() + QLatin1Char(']');
    return parts.join(QString());
}

// name -> second-column text; children are given by indentation ("  " per level).
QStandardItemModel *buildTree(const QStringList &n_lines, QObject *n_parent)
{
    auto *model = new QStandardItemModel(0, 2, n_parent);
    QList<QStandardItem *> parents { model->invisibleRootItem() };
    for (const QString &line : n_lines) {
        // Two leading blanks make one level: "    p1|speed" has 12 characters, 8 after trimming,
        // so its depth is 2. Trimming also strips the end of the line, so trailing blanks would
        // count as indentation.
        const int depth = (line.size() - line.trimmed().size()) / 2;
        const QStringList fields = line.trimmed().split(QLatin1Char('|'));
        // value(1) yields an empty text when a line has no separator, while at(0) always exists
        // after a split.
        QList<QStandardItem *> row { new QStandardItem(fields.at(0)),
            new QStandardItem(fields.value(1)) };
        // parents holds the path from the invisible root down to the last row added. Cutting it to
        // depth + 1 entries leaves the parent of this line at the end, so a line may be at most
        // one level deeper than the one before it.
        parents = parents.mid(0, depth + 1);
        parents.last()->appendRow(row);
        // Only the first column's item goes on the path, so children hang below column 0, where
        // visibleNames() looks for them.
        parents << row.first();
    }
    return model;
}

// Walks the model depth first and lists each parent before its children. The default invalid index
// starts at the top level, and a row without children ends the recursion.
QStringList visibleNames(const QAbstractItemModel &n_model, const QModelIndex &n_parent = {})
{
    QStringList result;
    for (int row = 0; row < n_model.rowCount(n_parent); ++row) {
        const QModelIndex index = n_model.index(row, 0, n_parent);
        result << index.data().toString();
        result << visibleNames(n_model, index);
    }
    return result;
}

} // namespace

class tst_SmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aboutShowsTheFixedVersionAndTableCaptions();
    void aboutCaptionsFollowTheCatalogue();
    void aboutOkCloses();

    void modelInformationStartsEmptyWithDefaultVersion();
    void modelInformationVersionTexts_data();
    void modelInformationVersionTexts();
    void modelInformationValidatorLimits_data();
    void modelInformationValidatorLimits();
    void modelInformationPrefilledKeepsItsTexts();

    void mainWindowOpensBothDialogsWithoutParent();

    void proxyFilter_data();
    void proxyFilter();
    void proxyFilterFollowsThePattern();

private:
    QTranslator m_translator;
};

void tst_SmallDialogs::initTestCase()
{
    // Runs once before the first case, so the resource is registered by the time a case loads a
    // catalogue from a ":/" path.
    Q_INIT_RESOURCE(lunor_translations);
}

void tst_SmallDialogs::cleanup()
{
    // Qt Test calls cleanup() after every case and data row, also when a comparison failed and
    // left the function early. Removing a translator that was not installed does nothing.
    QCoreApplication::removeTranslator(&m_translator);
    // The runner set by the main window case captures a local list by reference, so it must not
    // stay in place after that case returns.
    frmMainIDE::setDialogRunner({});
}

void tst_SmallDialogs::aboutShowsTheFixedVersionAndTableCaptions()
{
    // An application version that differs from the expected label proves that the dialog shows its
    // own fixed number and does not read this one.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9"));
    dAboutProgram dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(labelText(dialog, "lbVersionNumber"), QStringLiteral("2.1.2.1"));
    QCOMPARE(labelText(dialog, "lbVersion"), QStringLiteral("Версия программы:"));
    QCOMPARE(labelText(dialog, "lbCompany"), QStringLiteral("Компания:"));
    QCOMPARE(labelText(dialog, "lbContact"), QStringLiteral("Контакты:"));
    QCOMPARE(labelText(dialog, "lbCompanyName"), QStringLiteral("SELKO"));
    QVERIFY(labelText(dialog, "lbMailCompany").contains(QLatin1Char('@')));
    QCOMPARE(dialog.size(), QSize(248, 140));
}

void tst_SmallDialogs::aboutCaptionsFollowTheCatalogue()
{
    QVERIFY(m_translator.load(QStringLiteral("IDE_eng"), QStringLiteral(":/translation")));
    // Installed before the dialog is built, so that the captions are already looked up in the
    // catalogue during construction.
    QCoreApplication::installTranslator(&m_translator);
    dAboutProgram dialog;
    QCOMPARE(labelText(dialog, "lbVersion"), QStringLiteral("Version:"));
    QCOMPARE(labelText(dialog, "lbCompany"), QStringLiteral("Company:"));
    QCOMPARE(labelText(dialog, "lbContact"), QStringLiteral("Contacts:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
}

void tst_SmallDialogs::aboutOkCloses()
{
    dAboutProgram dialog;
    dialog.show();
    // The click is delivered synchronously, so the visibility can be checked without running an
    // event loop.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_SmallDialogs::modelInformationStartsEmptyWithDefaultVersion()
{
    dEditModelInformation dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Редактирование информации о модели"));
    QCOMPARE(labelText(dialog, "lbName"), QStringLiteral("Имя"));
    QCOMPARE(labelText(dialog, "lbVersion"), QStringLiteral("Версия"));
    QCOMPARE(labelText(dialog, "lbAuthor"), QStringLiteral("Автор"));
    QCOMPARE(dialog.getModelTitle(), QString());
    QCOMPARE(dialog.getAuthor(), QString());
    QCOMPARE(dialog.getVersion(), QStringLiteral("1.0.0.0"));

    // 120 typed characters against an expected 100 show that both fields cut off input at 100.
    const QString longText(120, QLatin1Char('n'));
    QTest::keyClicks(field(dialog, "leName"), longText);
    QTest::keyClicks(field(dialog, "leAuthor"), longText);
    QCOMPARE(dialog.getModelTitle(), longText.left(100));
    QCOMPARE(dialog.getAuthor(), longText.left(100));
}

void tst_SmallDialogs::modelInformationVersionTexts_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("read");
    QTest::newRow("four parts") << "2.5.7.9"
                                << "[2][5][7][9]"
                                << "2.5.7.9";
    // Only a text with exactly four parts is taken over; with fewer or more, all four fields fall
    // back to the default and no part of the text is used.
    QTest::newRow("two parts") << "2.5"
                               << "[1][0][0][0]"
                               << "1.0.0.0";
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "[1][0][0][0]"
                                << "1.0.0.0";
    QTest::newRow("empty") << ""
                           << "[1][0][0][0]"
                           << "1.0.0.0";
    // An empty part still counts as a part, so this text has four and is kept as it stands.
    QTest::newRow("empty part kept") << "1..3.4"
                                     << "[1][][3][4]"
                                     << "1..3.4";
}

void tst_SmallDialogs::modelInformationVersionTexts()
{
    QFETCH(QString, version);
    QFETCH(QString, fields);
    QFETCH(QString, read);
    dEditModelInformation dialog;
    // Starts from a version that is neither the default nor any row's text. Otherwise the fallback
    // rows would also pass if setVersion() simply ignored a malformed text.
    dialog.setVersion(QStringLiteral("7.7.7.7"));
    dialog.setVersion(version);
    QCOMPARE(versionFields(dialog), fields);
    QCOMPARE(dialog.getVersion(), read);
}

void tst_SmallDialogs::modelInformationValidatorLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("upper limit") << "65536"
                                 << "65536";
    // The limit applies to each keystroke: 6553 is accepted, the final 7 would make 65537 and is
    // refused, so the first four digits remain.
    QTest::newRow("above the limit") << "65537"
                                     << "6553";
    // The refused sign leaves the field empty, and the digit after it is accepted as usual.
    QTest::newRow("minus sign") << "-5"
                                << "5";
    QTest::newRow("letters") << "1a2"
                             << "12";
    QTest::newRow("zero") << "0"
                          << "0";
}

void tst_SmallDialogs::modelInformationValidatorLimits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    dEditModelInformation dialog;
    for (const char *name : { "leAlphaVersion", "lePublicRelease" }) {
        QLineEdit *part = field(dialog, name);
        // The fields hold default digits from construction, which would otherwise mix with the
        // typed ones.
        part->clear();
        QTest::keyClicks(part, typed);
        QCOMPARE(part->text(), shown);
    }
}

void tst_SmallDialogs::modelInformationPrefilledKeepsItsTexts()
{
    // Letters survive here although the typing cases reject them, because a line edit's validator
    // restricts user input and not texts set by code.
    dEditModelInformation dialog(
        QStringLiteral("Model"), QStringLiteral("Author"), QStringLiteral("a.b.c.d"));
    QCOMPARE(dialog.getModelTitle(), QStringLiteral("Model"));
    QCOMPARE(dialog.getAuthor(), QStringLiteral("Author"));
    QCOMPARE(dialog.getVersion(), QStringLiteral("a.b.c.d"));
    QCOMPARE(labelText(dialog, "lbName"), QStringLiteral("Имя"));
}

void tst_SmallDialogs::mainWindowOpensBothDialogsWithoutParent()
{
    QStringList opened;
    // Stands in for running the dialog, so no case blocks on a modal loop. It must be set before
    // an action is triggered.
    frmMainIDE::setDialogRunner([&opened](QDialog &n_dialog) {
        opened << QString::fromLatin1(n_dialog.metaObject()->className());
        // This extra entry appears only for a dialog with a parent and would make the final
        // comparison fail.
        if (n_dialog.parentWidget())
            opened << QStringLiteral("with a parent");
        if (auto *information = qobject_cast<dEditModelInformation *>(&n_dialog)) {
            opened << information->getVersion() + QLatin1Char('|') + information->getModelTitle();
            field(n_dialog, "leName")->setText(QStringLiteral("typed"));
            field(n_dialog, "leAlphaVersion")->setText(QStringLiteral("5"));
        }
        return int(QDialog::Accepted);
    });
    frmMainIDE window;
    window.findChild<QAction *>(QStringLiteral("mAboutProgram"))->trigger();
    QAction *information = window.findChild<QAction *>(QStringLiteral("mAboutModel"));
    information->trigger();
    information->trigger();
    QCOMPARE(opened,
        (QStringList { "dAboutProgram", "dEditModelInformation", "1.0.0.0|",
            "dEditModelInformation", "1.0.0.0|" }));
}

void tst_SmallDialogs::proxyFilter_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("visible");
    // classB carries "speed" itself while its only child carries "volume", and emptyClass carries
    // "speed" without having children. These two rows separate inner nodes from leaves.
    const QStringList tree { "root|", "  classA|", "    p1|speed", "    p2|mass", "  classB|speed",
        "    p3|volume", "  emptyClass|speed", "  leafEmpty|" };
    QTest::newRow("empty pattern shows every branch with a leaf")
        << tree << QString()
        << QStringList { "root", "classA", "p1", "p2", "classB", "p3", "emptyClass", "leafEmpty" };
    QTest::newRow("leaf match keeps its branch")
        << tree << "mass" << QStringList { "root", "classA", "p2" };
    // classB is hidden since only its leaf p3 is tested, whereas emptyClass has no children and is
    // therefore tested on its own text.
    QTest::newRow("inner node's own text does not count")
        << tree << "speed" << QStringList { "root", "classA", "p1", "emptyClass" };
    QTest::newRow("childless inner node tested as a leaf")
        << tree << "^speed$" << QStringList { "root", "classA", "p1", "emptyClass" };
    // root, classA and leafEmpty all have an empty second column, but only leafEmpty is a leaf.
    // root stays as its ancestor, and classA goes because neither of its leaves matches.
    QTest::newRow("empty second column passes only an empty match")
        << tree << "^$" << QStringList { "root", "leafEmpty" };
    QTest::newRow("nothing matches") << tree << "absent" << QStringList {};
}

void tst_SmallDialogs::proxyFilter()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, pattern);
    QFETCH(QStringList, visible);
    QObject owner;
    QStandardItemModel *source = buildTree(tree, &owner);
    TreeProxyFilter proxy(&owner);
    proxy.setSourceModel(source);
    // Attached before the pattern is set, so the row changes caused by filtering are checked for
    // consistency as well.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setFilterRegExp(QRegExp(pattern));
    QCOMPARE(visibleNames(proxy), visible);
}

void tst_SmallDialogs::proxyFilterFollowsThePattern()
{
    QObject owner;
    QStandardItemModel *source
        = buildTree({ "root|", "  a|", "    p1|alpha", "  b|", "    p2|beta" }, &owner);
    TreeProxyFilter proxy;
    // Here the tester is attached before the source model, so it also watches the proxy switch to
    // it.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(source);
    proxy.setFilterRegExp(QRegExp(QStringLiteral("alp")));
    QCOMPARE(visibleNames(proxy), (QStringList { "root", "a", "p1" }));
    proxy.setFilterRegExp(QRegExp(QStringLiteral("eta")));
    QCOMPARE(visibleNames(proxy), (QStringList { "root", "b", "p2" }));
    // Changes the second column of p2, the only leaf matching "eta". The rows b and root are
    // visible only through it, so invalidate() has the whole filter evaluated again and nothing
    // remains.
    source->item(0)->child(1)->child(0, 1)->setText(QStringLiteral("gamma"));
    proxy.invalidate();
    QCOMPARE(visibleNames(proxy), QStringList {});
}

// Creates the application object that widgets need before any case runs.
QTEST_MAIN(tst_SmallDialogs)
#include "tst_smalldialogs.moc"
