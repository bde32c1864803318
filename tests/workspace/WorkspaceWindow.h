/*
 * Drives a live main window through actions, signals and key events, then reads the outcome back
 * from the tabs, tree nodes, error table and model file. The constructor installs static hooks
 * that capture this object, and the destructor clears them, so two instances must not overlap.
 * Widgets are looked up afresh on each call instead of being cached, and steps that may drop
 * objects finish with flush(), so later queries see the settled state.
 */
#ifndef WORKSPACEWINDOW_H
#define WORKSPACEWINDOW_H

// The main window with the workspace model opened from a copy of its fixture, the message
// boxes answered at once, and the ways a user reaches the editor tabs: the trees' double
// clicks and context actions, the tab close buttons, the tool bar.

#include "frmMainIDE.h"

#include "UserMessageBox.h"
#include "WidgetAreas/wContainerProjectArea.h"
#include "WidgetAreas/wContainerRelationshipArea.h"
#include "framework/ControllerActionProject.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

namespace workspacetest {

struct ShownBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

enum Tree { PROJECT, RELATIONS };

class WorkspaceWindow
{
public:
    // n_fixture: the model file opened, copied first so the test may write to it.
    explicit WorkspaceWindow(
        const QString &n_fixture = QStringLiteral(LUNOR_TEST_DATA_DIR "/workspace_model.xml"))
    {
        UserMessageBox::setPresenter(
            [this](QWidget *, QMessageBox::Icon n_icon, const QString &n_title,
                const QString &n_text, QMessageBox::StandardButtons n_buttons) {
                boxes.append({ n_icon, n_title, n_text });
                // A close question is answered "discard": nothing is written behind the test's
                // back.
                if (n_buttons.testFlag(QMessageBox::Discard))
                    return QMessageBox::Discard;
                // A box offering Save, Discard and Cancel has already returned Discard; one with
                // only Ok gets Ok, and one with Yes and No gets Cancel.
                return n_buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
            });
        path = dir.filePath(QStringLiteral("workspace_model.xml"));
        QFile::copy(n_fixture, path);
        // QFile::copy carries the source's permissions over, so a read-only fixture would
        // otherwise give a copy that cannot be saved to.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ControllerActionProject::setOpenFileAsker(
            [this](const QString &, const QString &, const QString &) { return path; });
        window = std::make_unique<frmMainIDE>();
        window->show();
        QCoreApplication::processEvents();
        trigger("mOpenProject");
    }

    ~WorkspaceWindow()
    {
        // The window must go first, while the hooks still work: boxes is declared after window, so
        // leaving this to member destruction would free the list before a closing window's last
        // message could be appended.
        window.reset();
        flush();
        UserMessageBox::setPresenter(nullptr);
        ControllerActionProject::setOpenFileAsker(nullptr);
    }

    // Dropped wrappers are freed by the event loop.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void trigger(const char *n_action) const
    {
        window->findChild<QAction *>(QString::fromLatin1(n_action))->trigger();
        flush();
    }
    bool isEnabled(const char *n_action) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(n_action))->isEnabled();
    }

    QTabWidget *tabs() const
    {
        // The tab widget is found by position, as the first child of the splitter; the cast gives
        // null if another widget takes that place.
        return qobject_cast<QTabWidget *>(
            window->findChild<QSplitter *>(QStringLiteral("upperSplitter"))->widget(0));
    }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int index = 0; index < tabs()->count(); ++index)
            texts << tabs()->tabText(index);
        return texts;
    }
    QString currentText() const { return tabs()->tabText(tabs()->currentIndex()); }
    template <class Page> Page *current() const
    {
        return qobject_cast<Page *>(tabs()->currentWidget());
    }
    void closeTab(int n_index)
    {
        // QTabWidget removes nothing by itself on this signal; the connected slot decides, just as
        // after a click on the close button.
        emit tabs()->tabCloseRequested(n_index);
        flush();
    }
    void closeAllTabs()
    {
        // Closing index 0 shifts the rest down; the loop ends only if every close really removes
        // its tab.
        while (tabs()->count() > 0)
            closeTab(0);
    }

    QWidget *area(Tree n_tree) const
    {
        if (n_tree == PROJECT)
            return window->findChild<wContainerProjectArea *>();
        return window->findChild<wContainerRelationshipArea *>();
    }
    QTreeWidget *tree(Tree n_tree) const
    {
        return area(n_tree)->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    }
    QTreeWidgetItem *node(Tree n_tree, const QString &n_id) const
    {
        // Column 2 holds the identifier and column 0 the shown text, so a renamed or marked node
        // is still found by its id.
        for (QTreeWidgetItemIterator it(tree(n_tree)); *it; ++it) {
            if ((*it)->text(2) == n_id)
                return *it;
        }
        return nullptr;
    }
    QString nodeText(Tree n_tree, const QString &n_id) const
    {
        QTreeWidgetItem *item = node(n_tree, n_id);
        return item ? item->text(0) : QStringLiteral("<none>");
    }
    // The identifiers of the current node and of the selected ones, as "current|selected...".
    QString selection(Tree n_tree) const
    {
        QStringList selected;
        for (const QTreeWidgetItem *item : tree(n_tree)->selectedItems())
            selected << item->text(2);
        const QTreeWidgetItem *current = tree(n_tree)->currentItem();
        return (current ? current->text(2) : QStringLiteral("<none>")) + QLatin1Char('|')
            + selected.join(QLatin1Char(','));
    }
    void select(Tree n_tree, const QString &n_id) const
    {
        QTreeWidgetItem *item = node(n_tree, n_id);
        // A failed check returns from this helper only, not from the calling test, so the id must
        // be in the tree beforehand.
        QVERIFY2(item, qPrintable(n_id));
        tree(n_tree)->clearSelection();
        tree(n_tree)->setCurrentItem(item);
        item->setSelected(true);
    }
    void doubleClick(Tree n_tree, const QString &n_id) const
    {
        select(n_tree, n_id);
        emit tree(n_tree)->itemDoubleClicked(node(n_tree, n_id), 0);
        flush();
    }
    // A context action of the tree on the node of the id.
    void treeAction(Tree n_tree, const QString &n_id, const char *n_action) const
    {
        select(n_tree, n_id);
        area(n_tree)->findChild<QAction *>(QString::fromLatin1(n_action))->trigger();
        flush();
    }

    // Types into the current editor's name line, as a user changing the name does.
    void rename(const QString &n_name) const
    {
        QWidget *page = tabs()->currentWidget();
        auto *line = page->findChild<QLineEdit *>(QStringLiteral("leName"));
        if (!line)
            line = page->findChild<QLineEdit *>(QStringLiteral("leTitle"));
        QVERIFY(line);
        // Key events emit textEdited, which setText() would not. Selecting everything makes the
        // typing replace the old name; an empty name sends no keys, hence the Delete.
        line->selectAll();
        if (n_name.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            QTest::keyClicks(line, n_name);
    }

    QStringList errorTexts() const
    {
        auto *table = window->findChild<QTableWidget *>(QStringLiteral("twErorr"));
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, 0)->text();
        return texts;
    }

    QByteArray fileBytes() const
    {
        QFile file(path);
        // An unreadable file gives the same empty result as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<frmMainIDE> window;
    QList<ShownBox> boxes;
};

} // namespace workspacetest

#endif // WORKSPACEWINDOW_H
