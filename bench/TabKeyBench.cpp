// What a key typed into a class's tab costs with the project tree expanded.
#include "TabKeyBench.h"

#include "BenchSpread.h"
#include "BenchWindow.h"
#include "WidgetAreas/wClassArea.h"
#include "frmMainIDE.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Keys typed after the first, averaged into one figure to even out single slow ones.
const int NEXT_KEYS = 5;
// A key in a class of many may cost at most this many times one in the class of three.
const double KEY_GOAL = 3.0;
// Written into the model and later looked for in the tree, so both sides must use this one
// constant.
const char *const CLASS_ID = "Cmeasured";

// A root class holding a sub-class of n_parameters parameters, with another sub-class of three
// beside it, so that the measured class's node moves among siblings as it would in a real model.
QString modelText(int n_parameters)
{
    QString parameters;
    for (int i = 0; i < n_parameters; ++i)
        parameters += QString("<parameter id=\"P%1\" shortName=\"p%1\" type=\"double\"/>\n").arg(i);
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<model formatXmlVersion=\"2.0\" id=\"M\" shortName=\"keys\">\n<relations/>\n"
                   "<class id=\"Croot\" shortName=\"root\">\n<parameters/>\n<rules/>\n"
                   "<constraints/>\n<classes>\n"
                   "<class id=\"%1\" shortName=\"measured\">\n<parameters>\n%2</parameters>\n"
                   "<rules/>\n<constraints/>\n<classes/>\n</class>\n"
                   "<class id=\"Cbeside\" shortName=\"beside\">\n<parameters>\n"
                   "<parameter id=\"Q1\" shortName=\"q1\" type=\"double\"/>\n"
                   "<parameter id=\"Q2\" shortName=\"q2\" type=\"double\"/>\n"
                   "<parameter id=\"Q3\" shortName=\"q3\" type=\"double\"/>\n"
                   "</parameters>\n<rules/>\n<constraints/>\n<classes/>\n</class>\n"
                   "</classes>\n</class>\n</model>\n")
        .arg(QLatin1String(CLASS_ID), parameters);
}

QTreeWidgetItem *nodeOf(QTreeWidget *n_tree, const QString &n_id)
{
    for (QTreeWidgetItemIterator it(n_tree); *it; ++it) {
        if ((*it)->text(2) == n_id)
            return *it;
    }
    // No return follows, so this relies on failBench not coming back.
    failBench(QStringLiteral("no node ") + n_id);
}

} // namespace

TabKeyBench::TabKeyBench(IdleWait &n_idle)
    : m_idle(n_idle)
{
}

TabKeyBench::Figures TabKeyBench::measure(int n_parameters)
{
    // Declared before the window, so it is destroyed after it: the model file is there for as long
    // as the window lives.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keys.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(modelText(n_parameters).toUtf8()) < 0)
        failBench(QStringLiteral("cannot write ") + path);
    // Flushes what is still buffered; the window opens the file by its path and must find all of
    // it.
    file.close();

    BenchWindow window(path);
    m_idle.settle();
    window.trigger("mOpenProject");
    m_idle.settle();
    QTreeWidget *tree = window.projectTree();
    // Done and settled before any timing, so the cost of expanding is not counted in a key.
    tree->expandAll();
    m_idle.settle();
    QTreeWidgetItem *node = nodeOf(tree, QLatin1String(CLASS_ID));
    tree->setCurrentItem(node);
    // Emitting the signal stands in for a real double click and opens the class's tab; the editor
    // can be looked for only after the settling that follows.
    emit tree->itemDoubleClicked(node, 0);
    m_idle.settle();
    auto *editor = window.window->findChild<wClassArea *>();
    QTextEdit *description
        = editor ? editor->findChild<QTextEdit *>(QStringLiteral("teDescription")) : nullptr;
    if (!description)
        failBench(QStringLiteral("the class's tab did not open"));

    Figures figures;
    figures.parameters = n_parameters;
    // Timed apart from the rest because this key also turns the unchanged class into a changed one
    // and so marks its node.
    figures.firstKey = m_idle.timed([&] { QTest::keyClick(description, Qt::Key_X); });
    // Proves that the key reached the class; otherwise the times would be of keys that did
    // nothing. The node is looked up again by id, so the check does not depend on the earlier
    // pointer still being valid.
    if (!nodeOf(tree, QLatin1String(CLASS_ID))->text(0).endsWith(QLatin1Char('*')))
        failBench(QStringLiteral("the class's node took no mark"));
    for (int key = 0; key < NEXT_KEYS; ++key)
        figures.nextKey += m_idle.timed([&] { QTest::keyClick(description, Qt::Key_X); });
    figures.nextKey /= NEXT_KEYS;
    return figures;
}

void TabKeyBench::printTable(
    QTextStream &n_out, const QString &n_clock, const QVector<QVector<Figures>> &n_classes)
{
    if (n_classes.isEmpty())
        return;
    // Taken from the first class and used for the whole table, so every class should come with the
    // same number of runs, at least one.
    const int runs = n_classes.first().size();
    n_out << "\nkey typed into a class's tab, project tree expanded (" << n_clock << ")";
    if (runs > 1)
        n_out << "; the median of " << runs << " runs (least-greatest)";
    n_out << "\n";
    // The first entry is the base of all ratios, so the caller has to put the class of three
    // first; the closing line of the table names that size outright.
    const QVector<Figures> &small = n_classes.first();
    // Prints one row for the figure the member pointer selects, with a column for each class.
    const auto line = [&](const char *n_name, double Figures::*n_figure) {
        QString text = QString("%1").arg(QLatin1String(n_name), -24);
        for (const QVector<Figures> &classRuns : n_classes) {
            QString ratio;
            // Compared by address, so the base gets no ratio to itself. This works only while the
            // loop takes its elements by reference.
            if (&classRuns != &small) {
                QVector<double> times;
                // Each run is set against the same run of the small class, and the median is taken
                // of these ratios. Runs of 2, 4 and 6 ms against 1, 1 and 3 ms give 2, 4 and 2, so
                // x2.00, where dividing the medians would give 4.
                for (int run = 0; run < classRuns.size(); ++run)
                    times.append(classRuns.at(run).*n_figure / small.at(run).*n_figure);
                const Spread spread = Spread::of(times);
                ratio = QString(" x%1%2 class of %3%4")
                            .arg(spread.median, 0, 'f', 2)
                            .arg(spread.mark(KEY_GOAL))
                            .arg(small.first().parameters)
                            .arg(spread.rangeText(2));
            }
            const double ms
                = spreadOver(classRuns, [&](const Figures &f) { return f.*n_figure; }).median;
            // The ratio column is wider with several runs, to leave room for the range.
            text += QString(" | %1 ms%2").arg(ms, 7, 'f', 2).arg(ratio, runs > 1 ? -34 : -22);
        }
        n_out << tableLine(text);
    };
    QString header = QString("%1").arg(QStringLiteral("class of"), -24);
    for (const QVector<Figures> &classRuns : n_classes) {
        header += QString(" | %1").arg(
            QString::number(classRuns.first().parameters) + " parameters", runs > 1 ? -45 : -33);
    }
    n_out << tableLine(header);
    line("first key (marks)", &Figures::firstKey);
    line("next keys, mean", &Figures::nextKey);
    // The 3x here is plain text; change it along with KEY_GOAL, which decides the marks.
    n_out << "* not met, ? within noise (" << verdictRule() << "): "
          << "a key 3x one in the class of three" << Qt::endl;
}
