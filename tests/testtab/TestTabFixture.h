#ifndef TESTTABFIXTURE_H
#define TESTTABFIXTURE_H

#include "BaseMediator.h"
#include "MessageItem.h"
#include "ModelManager.h"
#include "PrimitiveWidgets/widgetLineEditWithUIDMember.h"
#include "SelkoClass.h"
#include "SelkoModel.h"
#include "TestModelColleague.h"
#include "UserMessageBox.h"
#include "WidgetAreas/wClassTestArea.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Stands in for the test mediator: keeps what the tab sends to the error list and console.
class RecordingMediator : public BaseMediator
{
public:
    struct ErrorRow
    {
        MessageType type;
        QString uid;
        QString text;
    };

    void send(CommandItem *, BaseColleague *) const override { }
    bool command(CommandType, BaseColleague *) const override { return true; }
    void sendError(MessageItem *n_message, BaseColleague *) const override
    {
        errors.append(
            { n_message->getMessageType(), n_message->getUid(), n_message->getInformation() });
    }
    void sendInformation(QStringList n_lines, BaseColleague *) const override
    {
        console.append(n_lines);
    }

    mutable QList<ErrorRow> errors;
    mutable QList<QStringList> console;
};

// Message boxes answered at once and remembered.
struct BoxRecorder
{
    BoxRecorder()
    {
        UserMessageBox::setPresenter([this](QWidget *, QMessageBox::Icon, const QString &n_title,
                                         const QString &n_text, QMessageBox::StandardButtons) {
            titles.append(n_title);
            texts.append(n_text);
            return QMessageBox::Ok;
        });
    }
    ~BoxRecorder() { UserMessageBox::setPresenter(nullptr); }

    QStringList titles;
    QStringList texts;
};

inline QSharedPointer<SelkoClass> loadRootClass(ModelManager &n_manager, const QString &n_file)
{
    QFile file(QStringLiteral(LUNOR_TEST_DATA_DIR "/") + n_file);
    n_manager.loadModel(file);
    return n_manager.getActiveModel()->getRootClass();
}

inline QTreeWidget *objectsTree(wClassTestArea *n_tab)
{
    return n_tab->findChild<QTreeWidget *>(QStringLiteral("objectsTree"));
}

inline QTreeWidgetItem *findRow(QTreeWidgetItem *n_row, const QString &n_id)
{
    if (n_row->data(0, Qt::UserRole).toString() == n_id)
        return n_row;
    for (int i = 0; i < n_row->childCount(); ++i) {
        if (QTreeWidgetItem *found = findRow(n_row->child(i), n_id))
            return found;
    }
    return nullptr;
}

inline QTreeWidgetItem *findRow(wClassTestArea *n_tab, const QString &n_id)
{
    QTreeWidget *tree = objectsTree(n_tab);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (QTreeWidgetItem *found = findRow(tree->topLevelItem(i), n_id))
            return found;
    }
    return nullptr;
}

// The row of the id, brought into sight as a user scrolls to it when every row above it is
// open; a row below a closed one stays where it is.
inline QTreeWidgetItem *rowInSight(wClassTestArea *n_tab, const QString &n_id)
{
    QTreeWidgetItem *row = findRow(n_tab, n_id);
    if (!row)
        return nullptr;
    for (QTreeWidgetItem *above = row->parent(); above; above = above->parent()) {
        if (!above->isExpanded())
            return row;
    }
    objectsTree(n_tab)->scrollToItem(row);
    return row;
}

inline widgetLineEditWithUIDMember *inputOf(wClassTestArea *n_tab, const QString &n_id)
{
    QTreeWidgetItem *row = rowInSight(n_tab, n_id);
    return row ? qobject_cast<widgetLineEditWithUIDMember *>(objectsTree(n_tab)->itemWidget(row, 1))
               : nullptr;
}

inline QCheckBox *boxOf(wClassTestArea *n_tab, const QString &n_id)
{
    QTreeWidgetItem *row = rowInSight(n_tab, n_id);
    return row ? qobject_cast<QCheckBox *>(objectsTree(n_tab)->itemWidget(row, 2)) : nullptr;
}

inline QLineEdit *lineOf(widgetLineEditWithUIDMember *n_input)
{
    return n_input->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

inline QColor textColour(widgetLineEditWithUIDMember *n_input)
{
    return lineOf(n_input)->palette().color(QPalette::Text);
}

// Opens a row and every row below it, as the user would one after the other.
inline void expandAll(QTreeWidgetItem *n_row)
{
    n_row->setExpanded(true);
    for (int i = 0; i < n_row->childCount(); ++i) {
        if (n_row->child(i)->childCount() > 0)
            expandAll(n_row->child(i));
    }
}

// One class of many parameters, p0000 on, one for each filler, every seventh with its number as
// its default. Three rules lead from a_known, first in the tree, through p2500x, which sorts just
// after p2500, and zz_last, the last one, to a_wanted, second in the tree: y = x + 1 each.
inline QString flatModelText(int n_fillers)
{
    QString parameters;
    for (const char *name : { "a_known", "a_wanted", "p2500x", "zz_last" }) {
        parameters += QString("<parameter id=\"P%1\" shortName=\"%1\" type=\"double\"/>\n")
                          .arg(QLatin1String(name));
    }
    for (int i = 0; i < n_fillers; ++i) {
        const QString name = QString("p%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString byDefault = i % 7 == 0 ? QString(" defaultValue=\"%1\"").arg(i) : QString();
        parameters += QString("<parameter id=\"P%1\" shortName=\"%1\" type=\"double\"%2/>\n")
                          .arg(name, byDefault);
    }
    QString rules;
    const QStringList chain = { "a_known", "p2500x", "zz_last", "a_wanted" };
    for (int i = 0; i + 1 < chain.size(); ++i) {
        rules += QString("<rule id=\"R%1\" shortName=\"r%1\" initId=\"x:P%2\" resultId=\"y:P%3\" "
                         "relation=\"Fnext\"/>\n")
                     .arg(i)
                     .arg(chain.at(i), chain.at(i + 1));
    }
    return QString("<model formatXmlVersion=\"2.0\" id=\"{large}\" shortName=\"large\">\n"
                   "<class id=\"Croot\" shortName=\"large\">\n<parameters>\n%1</parameters>\n"
                   "<rules>\n%2</rules>\n<constraints/>\n<classes/>\n</class>\n<relations>\n"
                   "<relation id=\"Fnext\" shortName=\"next\" relationType=\"simple\" "
                   "inObj=\"x:double\" outObj=\"y:double\">y = x + 1</relation>\n"
                   "</relations>\n</model>\n")
        .arg(parameters, rules);
}

// The value a parameter row of flatModelText shows before anything was typed or run.
inline QString defaultShown(const QString &n_name)
{
    const int number = n_name.mid(1).toInt();
    if (n_name.size() == 5 && n_name.startsWith('p') && number % 7 == 0)
        return QString::number(number);
    return QString();
}

// The flat class of flatModelText, written once into a temporary file and opened afresh for each
// test into a tab, whose colleague sends to a recording mediator.
class FlatClassModel
{
public:
    explicit FlatClassModel(int n_fillers)
        : m_fillers(n_fillers)
    {
    }

    bool write()
    {
        QFile file(path());
        return file.open(QIODevice::WriteOnly) && file.write(flatModelText(m_fillers).toUtf8()) > 0;
    }

    void bindTo(wClassTestArea *n_tab)
    {
        m_manager = std::make_unique<ModelManager>();
        m_mediator = std::make_unique<RecordingMediator>();
        m_colleague = std::make_unique<TestModelColleague>(m_mediator.get());
        n_tab->setColleague(m_colleague.get());
        QFile file(path());
        m_manager->loadModel(file);
        n_tab->setRootClass(m_manager->getActiveModel()->getRootClass());
    }

    // Once the tab is gone.
    void release()
    {
        m_colleague.reset();
        m_mediator.reset();
        m_manager.reset();
    }

private:
    QString path() const { return m_dir.filePath(QStringLiteral("flat.xml")); }

    const int m_fillers;
    QTemporaryDir m_dir;
    std::unique_ptr<ModelManager> m_manager;
    std::unique_ptr<RecordingMediator> m_mediator;
    std::unique_ptr<TestModelColleague> m_colleague;
};

// The rows of a tree in sight, from the top of its viewport down.
inline QList<QTreeWidgetItem *> rowsInSight(const QTreeWidget *n_tree)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItem *row = n_tree->itemAt(1, 1); row; row = n_tree->itemBelow(row)) {
        if (n_tree->visualItemRect(row).top() >= n_tree->viewport()->height())
            break;
        rows.append(row);
    }
    return rows;
}

#endif // TESTTABFIXTURE_H
