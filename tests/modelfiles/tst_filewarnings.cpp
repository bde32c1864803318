// What reading a model file writes on the terminal: the warnings of a file with problems, under
// the category that prints them unless switched off, and nothing for a file without them.
#include "ModelManager.h"

#include <QtTest>

namespace {

QString dataPath(const QString &n_name)
{
    // The macro has to expand to a string literal, since QStringLiteral accepts nothing else.
    return QStringLiteral(LUNOR_TEST_DATA_DIR) + "/" + n_name;
}

// A model in the current format whose one parameter has the given type and default value.
QString modelWithDefault(const QString &n_type, const QString &n_defaultValue)
{
    // Both arguments are pasted into the XML unescaped, so a caller has to pass quotes as
    // "&quot;", as the list of texts row does.
    return QStringLiteral("<model formatXmlVersion=\"2.0\" id=\"M\" shortName=\"m\"><relations/>"
                          "<class id=\"C\" shortName=\"c\"><parameters>"
                          "<parameter id=\"P\" shortName=\"p\" type=\"%1\" defaultValue=\"%2\"/>"
                          "</parameters></class></model>")
        .arg(n_type, n_defaultValue);
}

// Shared between the test and the handler, because qInstallMessageHandler takes a plain function
// that cannot carry state of its own.
QStringList g_messages;

void keepMessage(QtMsgType n_type, const QMessageLogContext &n_context, const QString &n_message)
{
    // Kinds other than warning and debug are kept as "other" instead of being dropped, so an
    // unexpected critical message also breaks the comparison.
    const QString kind = n_type == QtWarningMsg ? QStringLiteral("warning")
        : n_type == QtDebugMsg                  ? QStringLiteral("debug")
                                                : QStringLiteral("other");
    g_messages.append(
        QStringLiteral("%1 %2: %3").arg(kind, QString::fromLatin1(n_context.category), n_message));
}

} // namespace

class TestFileWarnings : public QObject
{
    Q_OBJECT

private slots:
    void warnsUnderItsCategory_data();
    void warnsUnderItsCategory();
};

// A row gives either a file name or a text, then the logging rules to apply and the exact messages
// expected, in order. Each message reads "kind category: text", the form that keepMessage builds.
void TestFileWarnings::warnsUnderItsCategory_data()
{
    QTest::addColumn<QString>("file");
    // Read when no file is named.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("messages");

    const QString legacyRule
        = "warning lunor.files: Правило старого формата не размещено ни в одном классе: \"R4\"";
    QTest::newRow("older format, a rule in no class")
        << "modelfiles_legacy.xml" << QString() << QString() << QStringList { legacyRule };
    // The constraint takes P98 and P99 while the parameters element is empty, so no class holds
    // what it refers to and it cannot be placed.
    QTest::newRow("older format, a constraint in no class")
        << QString()
        << "<root><classes><class id=\"0\" shortName=\"r\" levelUID=\"-1\" childs=\"\"/></classes>"
           "<parameters/><rules/><constraints>"
           "<constraint id=\"K9\" shortName=\"k\" initId=\"P98,P99\" relation=\"C1\"/>"
           "</constraints><relations>"
           "<relation id=\"C1\" shortName=\"c1\" relationType=\"constr\" inObj=\"a,b\" "
           "inputTypes=\"double,double\" outObj=\"flag\" outputTypes=\"boolean\">flag = a &lt; "
           "b</relation></relations></root>"
        << QString()
        << QStringList { "warning lunor.files: "
                         "Ограничение старого формата не размещено ни в одном классе: \"K9\"" };
    QTest::newRow("boolean default that is no boolean")
        << QString() << modelWithDefault("boolean", "yes") << QString()
        << QStringList { "warning lunor.files: Boolean, как значение пришла пустой" };
    // A fraction is not accepted as an integer: "3.5" is expected to be reported, not cut down to
    // 3.
    QTest::newRow("integer default that is no number")
        << QString() << modelWithDefault("integer", "3.5") << QString()
        << QStringList { "warning lunor.files: Int, как значение пришла пустой" };
    // The decimal separator is a comma here, which does not make a number in a model file.
    QTest::newRow("number default that is no number")
        << QString() << modelWithDefault("double", "1,5") << QString()
        << QStringList { "warning lunor.files: Double, как значение пришла пустой" };
    // Splitting "1.00,,2.00" at the commas leaves an empty middle item. One message is expected,
    // so the two good items must stay silent.
    QTest::newRow("list default with an empty item")
        << QString() << modelWithDefault("list", "1.00,,2.00") << QString()
        << QStringList { "warning lunor.files: Double, как значение пришла пустой" };
    QTest::newRow("list of texts default, read whole")
        << QString() << modelWithDefault("string_list", "&quot;a&quot;,&quot;b&quot;") << QString()
        << QStringList { "warning lunor.files: Не проверенный функционал" };
    QTest::newRow("a file without problems")
        << "modelfiles_example.xml" << QString() << QString() << QStringList();
    // Reads the same file as the first row, so the empty list of messages comes from the rule and
    // not from the content.
    QTest::newRow("switched off") << "modelfiles_legacy.xml" << QString()
                                  << "lunor.files.warning=false" << QStringList();
}

// The category prints its warnings by default: the handler sees only what would be printed.
void TestFileWarnings::warnsUnderItsCategory()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, rules);
    QFETCH(QStringList, messages);

    ModelManager manager;
    // The list outlives a row, so it is emptied here. The manager is created before that and
    // before the handler is installed, which keeps anything logged by its construction out of the
    // comparison.
    g_messages.clear();
    QLoggingCategory::setFilterRules(rules);
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    if (file.isEmpty()) {
        manager.loadModel(text);
    } else {
        QFile modelFile(dataPath(file));
        manager.loadModel(modelFile);
    }
    // The handler and the rules are put back before the checks, because a failing QCOMPARE returns
    // from the function at once. Otherwise the handler would go on swallowing the output of later
    // rows, and the rule of the "switched off" row would stay in force.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // Joined into one text, the messages are compared by number, order and wording together, and a
    // failure shows the text and not just a differing list size.
    QCOMPARE(g_messages.join(QLatin1Char('\n')), messages.join(QLatin1Char('\n')));
    // A warning must not stop the load: a model is expected in every row, with problems or
    // without.
    QVERIFY(manager.getActiveModel());
}

QTEST_GUILESS_MAIN(TestFileWarnings)
#include "tst_filewarnings.moc"
