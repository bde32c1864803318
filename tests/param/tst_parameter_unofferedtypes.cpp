#include "../workspace/WorkspaceWindow.h"

#include <QComboBox>
#include <QTextEdit>
#include <QXmlStreamReader>

using namespace workspacetest;

// A parameter tab of a type its chooser does not offer (boolean, integer, list, string list):
// the type and default stay as they are until the user chooses a type, and a value typed before
// that is never dropped while the save says it went through.
class tst_ParameterUnofferedTypes : public QObject
{
    Q_OBJECT

private slots:
    void typedValueWaitsForAType_data();
    void typedValueWaitsForAType();
    void editsBesideTheValueKeepTypeAndDefault();
};

namespace {

const QString NUMBER = QStringLiteral("Число");
const QString CHOOSE_A_TYPE
    = QStringLiteral("Тип параметра не из списка: выберите тип данных, чтобы сохранить значение.");

const QString FIXTURE = QStringLiteral(LUNOR_TEST_DATA_DIR "/parameter_unoffered_types.xml");

// The attributes of the parameter as the model file stores them, in the order of their names.
QString stored(const QByteArray &n_file, const QString &n_id)
{
    QXmlStreamReader reader(n_file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("parameter")
            || reader.attributes().value(QLatin1String("id")) != n_id)
            continue;
        QStringList attributes;
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            attributes << attribute.name() + QLatin1Char('=') + attribute.value();
        attributes.sort();
        return attributes.join(QLatin1Char(' '));
    }
    return QString();
}

struct ParameterTab
{
    explicit ParameterTab(WorkspaceWindow &n_window, const QString &n_id)
    {
        n_window.doubleClick(PROJECT, n_id);
        QWidget *page = n_window.tabs()->currentWidget();
        value = page->findChild<QLineEdit *>(QStringLiteral("leValue"));
        types = page->findChild<QComboBox *>(QStringLiteral("cbDataType"));
        description = page->findChild<QTextEdit *>(QStringLiteral("teDescription"));
    }
    QLineEdit *value = nullptr;
    QComboBox *types = nullptr;
    QTextEdit *description = nullptr;
};

} // namespace

void tst_ParameterUnofferedTypes::typedValueWaitsForAType_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("action");

    QTest::newRow("boolean, save") << "Pflag"
                                   << "flag" << QByteArray("mSaveTabProject");
    QTest::newRow("integer, save") << "Pcount"
                                   << "count" << QByteArray("mSaveTabProject");
    QTest::newRow("list, save") << "Plist"
                                << "list" << QByteArray("mSaveTabProject");
    QTest::newRow("string list, save") << "Pnames"
                                       << "names" << QByteArray("mSaveTabProject");
    QTest::newRow("boolean, save all") << "Pflag"
                                       << "flag" << QByteArray("mSaveAllTabProject");
}

// The value typed is refused aloud and kept in the field and the tab's mark; once the user
// chooses a type, the entry already shown included, the same save writes it.
void tst_ParameterUnofferedTypes::typedValueWaitsForAType()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QByteArray, action);

    WorkspaceWindow w(FIXTURE);
    const QString before = stored(w.fileBytes(), id);
    QVERIFY(!before.isEmpty());
    ParameterTab tab(w, id);
    QVERIFY(tab.value && tab.types);
    QCOMPARE(tab.types->currentText(), NUMBER);
    QCOMPARE(tab.value->text(), QString());

    QTest::keyClicks(tab.value, QStringLiteral("0"));
    QCOMPARE(w.currentText(), name + "*");
    w.trigger(action.constData());
    QCOMPARE(w.errorTexts(), QStringList { CHOOSE_A_TYPE });
    QCOMPARE(w.currentText(), name + "*");
    QCOMPARE(w.nodeText(PROJECT, id), name + "*");
    QCOMPARE(tab.value->text(), QStringLiteral("0"));
    QCOMPARE(stored(w.fileBytes(), id), before);

    // The user picks the number entry the chooser already shows.
    emit tab.types->activated(tab.types->currentIndex());
    QCOMPARE(tab.value->text(), QStringLiteral("0"));
    w.trigger(action.constData());
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.currentText(), name);
    QCOMPARE(stored(w.fileBytes(), id),
        "defaultValue=0.00 id=" + id + " shortName=" + name + " type=double");
    QVERIFY(w.boxes.isEmpty());
}

// Until a type is chosen, a save of the name or the description keeps the type and the default.
void tst_ParameterUnofferedTypes::editsBesideTheValueKeepTypeAndDefault()
{
    WorkspaceWindow w(FIXTURE);
    ParameterTab tab(w, QStringLiteral("Pflag"));
    QTest::keyClicks(tab.description, QStringLiteral("on or off"));
    w.trigger("mSaveTabProject");
    QCOMPARE(w.errorTexts(), QStringList());
    QCOMPARE(w.currentText(), QStringLiteral("flag"));
    QCOMPARE(stored(w.fileBytes(), QStringLiteral("Pflag")),
        QStringLiteral(
            "defaultValue=true description=on or off id=Pflag shortName=flag type=boolean"));
}

QTEST_MAIN(tst_ParameterUnofferedTypes)
#include "tst_parameter_unofferedtypes.moc"
