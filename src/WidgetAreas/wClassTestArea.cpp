/*
 * Shows the tested class as a tree with an input for each parameter, runs the search algorithm on
 * what the inputs hold, and writes the outcome back as text, graph and input values.
 * setRootClass() has to come first, as the tree, the run and the titles use m_testedClass.
 * m_valueInputs and m_parameterRows, both keyed by parameter id, link the tree, the run and the
 * filter. A run goes from runTest() through gatherRunInput() and runAlgorithm() to
 * gatherTextAlgorithm(), which also fills the inputs. createItem(), updateItem() and deleteItem()
 * keep the rows in step with the model.
 */
#include "wClassTestArea.h"
#include "ui_wClassTestArea.h"

#include "BadValueFromRule.h"
#include "BaseAlgorithm.h"
#include "BaseAlgorithmData.h"
#include "CommandItem.h"
#include "ConstraintModel.h"
#include "Entities/Language/InterfaceLanguage.h"
#include "Errors/ErrorDictionary.h"
#include "LunorLogging.h"
#include "MessageItem.h"
#include "ModelIntegrity.h"
#include "ParameterModel.h"
#include "PrimitiveWidgets/ValueInputHints.h"
#include "PrimitiveWidgets/ValueInputState.h"
#include "PrimitiveWidgets/dialogAlgGraph.h"
#include "RelationModel.h"
#include "RuleModel.h"
#include "SelkoClass.h"
#include "TestModelColleague.h"
#include "TestRowWidgets.h"
#include "TestTreeRow.h"
#include "TestValueText.h"
#include "UserMessageBox.h"
#include "ValuesTypesMismatchExceptionSelko.h"
#include "editorsupport.h"
#include "wTestObjectsTree.h"

#include <QDebug>
#include <QHeaderView>
#include <QIcon>

namespace {

const int ERROR_TITLE_OFFSET = 1;
const int INTEGRITY_ERROR_OFFSET = 260;
const int UNREADABLE_VALUE_OFFSET = 300;
const QString SEPARATOR_LINE = QString(36, QLatin1Char('-'));

// The id of the row's class or parameter, held under the user role of column 0; the walks over the
// tree compare it with the ids that commands carry.
QString uidOf(const QTreeWidgetItem *n_row)
{
    return n_row->data(0, Qt::UserRole).toString();
}

TestTreeRow *newRow(const QString &n_shortName, const QString &n_id)
{
    return new TestTreeRow(n_shortName, n_id);
}

QString withDescription(const QString &n_name, const QString &n_description)
{
    // A name x with the description "length" gives "x (length)"; without a description no empty
    // brackets are left behind.
    if (n_description.isEmpty())
        return n_name;
    return n_name + QStringLiteral(" (") + n_description + QLatin1Char(')');
}

QString shortNames(const AlgorithmSolution::ParametersSet &n_parameters)
{
    QStringList names;
    for (const QSharedPointer<ParameterModel> &parameter : n_parameters)
        names.append(parameter->getShortName());
    // Sorted so that the same parameters give the same line whatever order the set yields them in.
    names.sort();
    return names.join(QStringLiteral(", "));
}

// A completed run's outcome, for the run diagnostics.
QString runOutcome(const AlgorithmSolution &n_solution)
{
    switch (n_solution.getSolutionStatus()) {
    case AlgorithmSolution::STATUS_SOLVED: {
        // A solved run may have no steps at all, which is told as "path not found". With three
        // steps and the wanted a and b missing, the line is "solved, steps 3, not found: a, b".
        const int steps = n_solution.getRulesOrderCount();
        QString outcome = steps == 0 ? QStringLiteral("path not found")
                                     : QStringLiteral("solved, steps %1").arg(steps);
        const AlgorithmSolution::ParametersSet missing
            = n_solution.getNotCalculatedRequiredParameters();
        if (!missing.isEmpty())
            outcome += QStringLiteral(", not found: ") + shortNames(missing);
        return outcome;
    }
    case AlgorithmSolution::STATUS_RULE_FAILED: {
        const QSharedPointer<RuleModel> rule = n_solution.getProblemRule();
        return QStringLiteral("rule failed: ") + (rule ? rule->getShortName() : QString());
    }
    case AlgorithmSolution::STATUS_CONSTRAINT_FAILED: {
        const QSharedPointer<ConstraintModel> constraint = n_solution.getProblemConstraint();
        return QStringLiteral("constraint failed: ")
            + (constraint ? constraint->getId() : QString());
    }
    case AlgorithmSolution::STATUS_NOT_CALCULATED:
        break;
    }
    return QStringLiteral("not calculated");
}

} // namespace

wClassTestArea::wClassTestArea(bool, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::wClassTestArea)
    , m_rowWidgets(new TestRowWidgets)
{
    ui->setupUi(this);
    // Set before there are any rows, so that the tree has its source of widgets from the first row
    // on.
    ui->objectsTree->setRowWidgetSource(m_rowWidgets.get());
    // Rows are listed in ascending order once a row was opened. Built in that order while nobody
    // sees them yet, they need not be sorted again when the first row opens.
    ui->objectsTree->header()->setSortIndicator(0, Qt::AscendingOrder);
    setWindowIcon(QIcon(QStringLiteral(":/prog/Images/24x24/console.png")));
    m_ideErrorBase = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
    // These controls stay hidden: run(), clearResult(), filterResult() and showGraph() reach the
    // same work without them.
    ui->testButton->hide();
    ui->clearButtton->hide();
    ui->showGraphCB->hide();
    ui->onlyResultsCB->hide();
}

// The tree and its widgets outlive the inputs, which go with this tab's members.
wClassTestArea::~wClassTestArea()
{
    // Detached while m_rowWidgets still exists, so the tree is not left with a pointer to a
    // destroyed source.
    ui->objectsTree->setRowWidgetSource(nullptr);
}

void wClassTestArea::setRootClass(QSharedPointer<SelkoClass> n_class)
{
    // Without a class the message is all that happens: the former class, its tree and its title
    // stay.
    if (!n_class) {
        UserMessageBox::show(this, QMessageBox::Information, errorText(ERROR_TITLE_OFFSET),
            errorText(m_nullClassOffset));
        return;
    }
    m_testedClass = n_class;
    setWindowTitle(testTitle());
    // Makes the dialog on the first call only; on later calls the existing one just receives the
    // new class in the next line.
    createGraphDialog();
    m_graphDialog->updateSelkoData(m_testedClass);
    updateObjectsTree();
}

void wClassTestArea::setColleague(BaseColleague *n_colleague)
{
    // Gives null for a colleague of another kind; the places that send messages test for that and
    // then send nothing.
    m_colleague = dynamic_cast<TestModelColleague *>(n_colleague);
}

void wClassTestArea::retranslateUI()
{
    if (!m_testedClass)
        return;
    ui->retranslateUi(this);
    if (m_graphDialog)
        m_graphDialog->retranslateUI();
}

QStringList wClassTestArea::getTextAlgorithm() const
{
    return m_resultText;
}

// Tree

void wClassTestArea::updateObjectsTree()
{
    QTreeWidgetItem *root = newRow(m_testedClass->getShortName(), m_testedClass->getId());
    // Has to run before createObjectTree(), which fills these same hashes with the new inputs and
    // rows.
    clearParameterDataWidgets();
    ui->objectsTree->clear();
    // The set holds plain pointers to rows that clear() has just deleted, so it must be emptied
    // before the next sort goes through it.
    m_unsortedRows.clear();
    createObjectTree(m_testedClass, root, ValueInputHints());
    // Added once all its rows are in, so the tree takes the finished branch in one step instead of
    // row by row.
    ui->objectsTree->addTopLevelItem(root);
    const Qt::SortOrder order = ui->objectsTree->header()->sortIndicatorOrder();
    ui->objectsTree->sortByColumn(0, order);
    // Remembers whether the whole tree is now in ascending order; if so, sortObjectsTree() may
    // limit itself to changed rows.
    m_sortedAscending = order == Qt::AscendingOrder;
}

void wClassTestArea::createObjectTree(QSharedPointer<SelkoClass> n_class,
    QTreeWidgetItem *n_parentRow, const ValueInputHints &n_hints)
{
    // Depth first: a subclass's row gets its own rows before it is hung under its parent. The same
    // hints object is passed down through the whole build.
    for (const QSharedPointer<SelkoClass> &child : n_class->getOwnClassesSet()) {
        QTreeWidgetItem *row = newRow(child->getShortName(), child->getId());
        createObjectTree(child, row, n_hints);
        n_parentRow->addChild(row);
    }
    // Read from the class's own table: the rows are sorted once they are all in.
    const QHash<QString, QSharedPointer<ParameterModel>> parameters
        = n_class->getOwnParametersHash();
    for (const QSharedPointer<ParameterModel> &parameter : parameters)
        n_parentRow->addChild(addParameterRow(parameter, n_hints));
}

// The hints are those of the language in force when the input is made, as they would be for a
// field built then.
TestTreeRow *wClassTestArea::addParameterRow(
    QSharedPointer<ParameterModel> n_parameter, const ValueInputHints &n_hints)
{
    const QString id = n_parameter->getId();
    auto value = QSharedPointer<ValueInputState>::create(id);
    const QVariant::Type type = n_parameter->getValueType();
    value->setAllowedType(type, n_hints.forType(type));
    if (n_parameter->hasDefaultValue())
        value->setDefaultValue(n_parameter->getDefaultValueStr());
    // The hash and the row share one input: what is typed in the row is what gatherRunInput()
    // reads, and a result written through the hash reaches the row.
    m_valueInputs.insert(id, value);
    TestTreeRow *row = newRow(n_parameter->getShortName(), id);
    row->setInput(value);
    // A plain pointer to a row owned by the tree, so the entry has to go before the row is
    // deleted; deleteNode() sees to that.
    m_parameterRows.insert(id, row);
    return row;
}

// A new row is shown, which is what the filter wants of it as long as it hides nothing.
void wClassTestArea::placeParameterRow(TestTreeRow *n_row)
{
    n_row->place();
    if (m_filterHides)
        m_filterPending.insert(uidOf(n_row));
}

void wClassTestArea::on_objectsTree_itemExpanded(QTreeWidgetItem *item)
{
    // Parameter rows are placed when their parent is first opened, not when the tree is built. A
    // row without children but with an input is a parameter; isPlaced() keeps a second opening
    // from placing it again. The cast relies on rows being made by newRow().
    for (int i = 0; i < item->childCount(); ++i) {
        auto *child = static_cast<TestTreeRow *>(item->child(i));
        if (child->childCount() == 0 && child->input() && !child->isPlaced())
            placeParameterRow(child);
    }
    ui->objectsTree->fitNameColumn();
    // Sorting and filtering come before the widgets are placed, because both change which rows are
    // in sight.
    sortObjectsTree();
    showHideTestNotResultParameters(m_onlyResults);
    ui->objectsTree->placeWidgetsInSight();
}

// Sorting rows that are in order already leaves them as they are, so once the whole tree is in
// ascending order only the rows whose children came or were renamed since are sorted again.
void wClassTestArea::sortObjectsTree()
{
    QTreeWidget *tree = ui->objectsTree;
    // The whole tree is sorted if it was never in ascending order, or if the header now shows
    // another column or direction, as after a click on it.
    if (!m_sortedAscending || tree->header()->sortIndicatorSection() != 0
        || tree->header()->sortIndicatorOrder() != Qt::AscendingOrder) {
        tree->sortItems(0, Qt::AscendingOrder);
        m_sortedAscending = true;
    } else {
        for (QTreeWidgetItem *row : qAsConst(m_unsortedRows))
            row->sortChildren(0, Qt::AscendingOrder);
    }
    m_unsortedRows.clear();
}

// Notes the row for the next sortObjectsTree() instead of sorting at once. The pointer must leave
// the set before the row is deleted.
void wClassTestArea::childrenChanged(QTreeWidgetItem *n_row)
{
    m_unsortedRows.insert(n_row);
}

QTreeWidgetItem *wClassTestArea::findTreeWidgetItem(
    QTreeWidgetItem *n_row, const QString &n_id) const
{
    // The starting row itself is tested first, then each branch in depth; null means that the id
    // is not in this part of the tree.
    if (n_row->data(0, Qt::UserRole) == QVariant(n_id))
        return n_row;
    for (int i = 0; i < n_row->childCount(); ++i) {
        if (QTreeWidgetItem *found = findTreeWidgetItem(n_row->child(i), n_id))
            return found;
    }
    return nullptr;
}

// Following the model

bool wClassTestArea::createItem(CommandItem *n_command)
{
    const TypeWorkSpaceWindow kind = n_command->getTypeWorkSpace();
    // Serves new and changed elements alike: updateNode() brings the rows up to date, then the
    // opening step is called directly to place, sort and filter the top row's children.
    for (int i = 0; i < ui->objectsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = ui->objectsTree->topLevelItem(i);
        updateNode(top, kind, n_command->getParentUid(), n_command->getUid());
        on_objectsTree_itemExpanded(top);
    }
    return true;
}

bool wClassTestArea::updateItem(CommandItem *n_command)
{
    createItem(n_command);
    if (ui->objectsTree->topLevelItemCount() == 0)
        return true;
    const QString id = n_command->getUid();
    QTreeWidgetItem *top = ui->objectsTree->topLevelItem(0);
    // createItem() has dealt with parameters and with classes that have a row. What remains is a
    // class without a row, which is added under its parent below.
    if (findTreeWidgetItem(top, id) || n_command->getTypeWorkSpace() != WORKSPACE_CLASS)
        return true;
    if (!m_testedClass->classContains(id))
        return true;
    const QSharedPointer<SelkoClass> newClass = m_testedClass->getClassById(id);
    QTreeWidgetItem *parentRow = findTreeWidgetItem(top, n_command->getParentUid());
    if (!parentRow)
        return true;
    parentRow->addChild(newRow(newClass->getShortName(), id));
    childrenChanged(parentRow);
    return true;
}

// Answers true once the saved element was dealt with: ids are unique in the tree, so the walk
// can stop there instead of going on over rows that the update may just have moved.
bool wClassTestArea::updateNode(QTreeWidgetItem *n_row, TypeWorkSpaceWindow n_kind,
    const QString &n_parentId, const QString &n_id)
{
    const QString rowId = uidOf(n_row);
    // The tested class is the top row and has no parent row to be found by, so its renaming is
    // handled here; the tab's title shows the name and changes with it.
    if (rowId == m_testedClass->getId() && rowId == n_id) {
        n_row->setText(0, m_testedClass->getShortName());
        setWindowTitle(testTitle());
        return true;
    }
    if (rowId == n_parentId) {
        if (n_kind == WORKSPACE_CLASS) {
            if (m_testedClass->classContains(n_id)) {
                const QSharedPointer<SelkoClass> savedClass = m_testedClass->getClassById(n_id);
                if (QTreeWidgetItem *classRow = findTreeWidgetItem(n_row, n_id)) {
                    classRow->setText(0, savedClass->getShortName());
                    classRow->setData(0, Qt::UserRole, savedClass->getId());
                    // The parent is marked, not the renamed row, since a new name changes the
                    // row's place among its siblings.
                    childrenChanged(classRow->parent() ? classRow->parent()
                                                       : ui->objectsTree->invisibleRootItem());
                }
            }
            return true;
        }
        if (n_kind == WORKSPACE_PARAMETER) {
            const QSharedPointer<ParameterModel> parameter = m_testedClass->getParameterPtr(n_id);
            // A saved parameter is replaced, not patched: the old row goes with its input and a
            // new one is built, so a changed type gets a matching input. The removal comes first
            // because discardParameterValue() works by id and would otherwise drop the new entries
            // too.
            CommandItem removal(CRUD_DELETE, WORKSPACE_PARAMETER, n_id);
            deleteItem(&removal);
            TestTreeRow *row = addParameterRow(parameter, ValueInputHints());
            n_row->addChild(row);
            childrenChanged(n_row);
            // Placed at once, because the parent may already be open and then no opening step
            // would do it for this row.
            placeParameterRow(row);
            return true;
        }
        return false;
    }
    for (int i = 0; i < n_row->childCount(); ++i) {
        if (updateNode(n_row->child(i), n_kind, n_parentId, n_id))
            return true;
    }
    return false;
}

bool wClassTestArea::deleteItem(CommandItem *n_command)
{
    const TypeWorkSpaceWindow kind = n_command->getTypeWorkSpace();
    if (kind != WORKSPACE_PARAMETER && kind != WORKSPACE_CLASS)
        return true;
    // Backwards, as deleteNode() may delete the item at this index and move up those after it.
    for (int i = ui->objectsTree->topLevelItemCount() - 1; i >= 0; --i)
        deleteNode(ui->objectsTree->topLevelItem(i), n_command->getUid());
    return true;
}

void wClassTestArea::deleteNode(QTreeWidgetItem *n_row, const QString &n_id)
{
    // The children are handled before the row itself, and from the last to the first, so that a
    // deletion does not shift the indexes still to come.
    for (int i = n_row->childCount() - 1; i >= 0; --i)
        deleteNode(n_row->child(i), n_id);
    if (uidOf(n_row) != n_id)
        return;
    // Every input below the row goes with it, so none is left behind in the hashes pointing at
    // a row that no longer exists; the row's widgets go with the row.
    QList<QTreeWidgetItem *> rows { n_row };
    while (!rows.isEmpty()) {
        QTreeWidgetItem *row = rows.takeLast();
        m_unsortedRows.remove(row);
        // For a class row this removes nothing, as the containers hold parameter ids only.
        discardParameterValue(uidOf(row));
        for (int i = 0; i < row->childCount(); ++i)
            rows.append(row->child(i));
    }
    // The destructor of a tree item takes it out of its parent or tree and deletes its children
    // with it.
    delete n_row;
}

// Keeps the four containers in agreement. An entry left in m_parameterRows would point at a
// deleted row, which followFilter() would then use.
void wClassTestArea::discardParameterValue(const QString &n_id)
{
    m_valueInputs.remove(n_id);
    m_parameterRows.remove(n_id);
    m_filterPending.remove(n_id);
    m_keptResults.remove(n_id);
}

// The fields and boxes go with the rows of the tree.
void wClassTestArea::clearParameterDataWidgets()
{
    m_valueInputs.clear();
    m_parameterRows.clear();
    m_filterPending.clear();
    m_keptResults.clear();
}

// Results

void wClassTestArea::filterResult()
{
    showOnlyResult();
}

void wClassTestArea::showOnlyResult()
{
    m_onlyResults = !m_onlyResults;
    showHideTestNotResultParameters(m_onlyResults);
}

// A row holding a result is always shown: it may have been hidden before the run gave it one.
// Once the filter was applied, every shown row follows it but those whose input changed since:
// new rows, rows a run wrote into, and rows kept for a result that typing may have taken away.
void wClassTestArea::showHideTestNotResultParameters(bool n_hide)
{
    // A change of the filter's state concerns all rows, and m_keptResults is built anew on the
    // way. With the state unchanged, just the rows noted since are looked at, which keeps opening
    // a row cheap in a large tree.
    if (n_hide != m_filterHides) {
        m_filterHides = n_hide;
        m_keptResults.clear();
        for (auto it = m_parameterRows.cbegin(); it != m_parameterRows.cend(); ++it)
            followFilter(it.key(), it.value(), n_hide);
    } else if (n_hide) {
        // The sum is a new set, so followFilter() may change m_keptResults while it goes through
        // the ids. A kept row whose result has gone is hidden here.
        followFilter(m_filterPending + m_keptResults, n_hide);
    } else {
        followFilter(m_filterPending, n_hide);
    }
    // Ids of rows not placed yet are dropped here as well; placeParameterRow() enters them again
    // when it places them while the filter hides.
    m_filterPending.clear();
}

void wClassTestArea::followFilter(const QSet<QString> &n_ids, bool n_hide)
{
    // An id without a row gives null, which the other overload passes over.
    for (const QString &id : n_ids)
        followFilter(id, m_parameterRows.value(id), n_hide);
}

// Rows never placed are left as they are.
void wClassTestArea::followFilter(const QString &n_id, TestTreeRow *n_row, bool n_hide)
{
    if (!n_row || !n_row->isPlaced() || !n_row->treeWidget())
        return;
    const bool result = n_row->input()->getResultFlag();
    // The state is compared first, so setHidden() is called only for rows that really change.
    if (n_row->isHidden() != (n_hide && !result))
        n_row->setHidden(n_hide && !result);
    // Results are noted while the filter shows everything too, so the set is complete when it is
    // next needed.
    if (result)
        m_keptResults.insert(n_id);
    else
        m_keptResults.remove(n_id);
}

void wClassTestArea::on_onlyResultsCB_clicked()
{
    showHideTestNotResultParameters(ui->onlyResultsCB->isChecked());
}

void wClassTestArea::clearResult()
{
    on_clearButtton_clicked();
}

void wClassTestArea::on_clearButtton_clicked()
{
    if (!m_testedClass)
        return;
    for (auto it = m_valueInputs.cbegin(); it != m_valueInputs.cend(); ++it) {
        ValueInputState &input = *it.value();
        // A previous value comes first: an input that has one is handed to setPreviousValue(), one
        // with just a result is emptied, and the rest are skipped. Only the changed inputs are
        // noted for the filter.
        if (!input.getPreviousValue().isEmpty())
            input.setPreviousValue();
        else if (input.getResultFlag())
            input.clearContents();
        else
            continue;
        m_filterPending.insert(it.key());
    }
    if (ui->onlyResultsCB->isChecked())
        ui->onlyResultsCB->click();
    showHideTestNotResultParameters(m_onlyResults);
    if (m_graphDialog)
        m_graphDialog->deleteAlgorithm();
}

// The run

void wClassTestArea::run()
{
    on_testButton_clicked();
}

void wClassTestArea::on_testButton_clicked()
{
    if (!m_testedClass)
        return;
    runTest();
    // The rows that just received results, and those that lost theirs, follow the Filter.
    showHideTestNotResultParameters(m_onlyResults);
}

// Checks in order and stops at the first obstacle: an integrity error, an unreadable value, no
// known value, no wanted parameter. The integrity error goes to the colleague's list, the others
// to a message box.
void wClassTestArea::runTest()
{
    try {
        if (m_testedClass->checkClassIntegrity().areAnyErrors()) {
            qCDebug(lcRuns) << "run refused: the class has integrity errors";
            MessageItem message(MESSAGE_ERROR, QString(), errorText(INTEGRITY_ERROR_OFFSET));
            if (m_colleague)
                m_colleague->sendError(&message);
            return;
        }
        QHash<QString, QVariant> known;
        QList<QString> wanted;
        // No message is needed here, as gatherRunInput() has already shown one when it answers
        // false.
        if (!gatherRunInput(known, wanted))
            return;
        if (known.isEmpty()) {
            showRunMessage(errorText(m_noKnownOffset));
            return;
        }
        if (wanted.isEmpty()) {
            showRunMessage(errorText(m_noWantedOffset));
            return;
        }
        runAlgorithm(known, wanted);
    } catch (const ValuesTypesMismatchExceptionSelko &error) {
        // This handler stands before the one for ExceptionSelko because the first match wins; here
        // the message also carries the parameter's id.
        showRunMessage(error.toString(true) + QLatin1Char(' ') + error.getParameterId());
    } catch (const ExceptionSelko &error) {
        showRunMessage(error.toString(true));
    } catch (...) {
        showRunMessage(errorText(m_uncaughtOffset));
    }
}

// Known values are read by the parameter's own type; a text that is no value of that type
// stops the run before the class is touched, naming the parameter.
bool wClassTestArea::gatherRunInput(QHash<QString, QVariant> &n_known, QList<QString> &n_wanted)
{
    const QList<QString> ids = m_valueInputs.keys();
    for (const QString &id : ids) {
        const QSharedPointer<ValueInputState> input = m_valueInputs.value(id);
        if (!input)
            continue;
        // Asked before the test for emptiness, so a parameter with an empty input can still be
        // wanted, and one with a value can be both wanted and known.
        if (input->isWanted())
            n_wanted.append(id);
        if (input->isEmpty())
            continue;
        // The class is asked whether it holds the id before the parameter is fetched. For an id it
        // does not hold, the type comes from the input and the message shows the id itself.
        const QSharedPointer<ParameterModel> parameter = m_testedClass->parametersContains(id)
            ? m_testedClass->getParameter(id)
            : QSharedPointer<ParameterModel>();
        const QVariant::Type type = parameter ? parameter->getValueType() : input->getAllowedType();
        QVariant value;
        // The text is read by type: "2,5" gives 2.5 for an integer or a double parameter, while a
        // boolean one takes just "true" or "false", in any case of letters.
        if (!TestValueText::fromText(input->getValue(), type, value)) {
            // Named as the tree shows it: an id means nothing to the user.
            const QString name = parameter ? parameter->getShortName() : QString();
            showRunMessage(errorText(UNREADABLE_VALUE_OFFSET) + QLatin1Char(' ')
                + (name.isEmpty() ? id : name));
            // The output arguments may be partly filled by now; runTest() drops them when the
            // answer is false.
            return false;
        }
        n_known.insert(id, value);
    }
    return true;
}

void wClassTestArea::runAlgorithm(
    const QHash<QString, QVariant> &n_known, const QList<QString> &n_wanted)
{
    m_testedClass->reset();
    m_testedClass->setSearchAlgorithm(
        BaseAlgorithm::SEARCH_RUNTIME, QSharedPointer<BaseAlgorithmData>::create(true, true));
    // Fetched after setSearchAlgorithm(), so that the known and wanted parameters go to the
    // algorithm chosen for this run.
    const QSharedPointer<BaseAlgorithm> algorithm = m_testedClass->getSearchAlgorithm();
    algorithm->setUseDefaultValues(false);
    algorithm->addKnownParameters(n_known);
    algorithm->addRequiredParameters(n_wanted);
    debugLines(lcRuns(),
        QStringLiteral("run started in %1 with known %2 and wanted %3")
            .arg(m_testedClass->getShortName())
            .arg(n_known.size())
            .arg(n_wanted.size()));
    try {
        algorithm->calculate();
        QSharedPointer<AlgorithmSolution> solution = algorithm->getAlgorithmSolution();
        debugLines(lcRuns(), "run finished: " + runOutcome(*solution));
        // Copied into the member because drawGraph() draws from m_solution. When calculate()
        // throws, this line is not reached, and the solution and the result text of the run before
        // stay.
        m_solution = *solution;
        drawGraph();
        showResults(solution);
    } catch (const BadValueFromRule &error) {
        showRunMessage(error.toString(true));
    }
}

void wClassTestArea::showRunMessage(const QString &n_text)
{
    debugLines(lcRuns(), "run stopped: " + n_text);
    UserMessageBox::show(this, QMessageBox::Information, errorText(ERROR_TITLE_OFFSET), n_text);
}

// Result text

void wClassTestArea::showResults(QSharedPointer<AlgorithmSolution> &n_solution)
{
    writeTextAlgorithm(n_solution);
}

void wClassTestArea::writeTextAlgorithm(QSharedPointer<AlgorithmSolution> &n_solution)
{
    m_resultText = gatherTextAlgorithm(n_solution);
}

// Turns a solution into console entries, sends them to the colleague and returns them for
// m_resultText. The status picks the layout; one that matches none of the three branches gives an
// empty list.
QStringList wClassTestArea::gatherTextAlgorithm(QSharedPointer<AlgorithmSolution> &n_solution)
{
    QStringList entries;
    const int status = n_solution->getSolutionStatus();
    if (status == AlgorithmSolution::STATUS_SOLVED) {
        const QList<QSharedPointer<RuleModel>> chain = n_solution->getRulesOrder();
        // Solved without rules means that no path was found. Otherwise each rule becomes one
        // block, with steps counted from 0.
        if (chain.isEmpty())
            entries.append(testText(m_pathNotFoundOffset));
        else
            entries.append(gatherOutputStringFromRulesOrder(chain, 0));
        const AlgorithmSolution::ParametersSet missing
            = n_solution->getNotCalculatedRequiredParameters();
        if (!missing.isEmpty())
            entries.append(notFoundEntry(missing));
        entries.append(QString());
    } else if (status == AlgorithmSolution::STATUS_CONSTRAINT_FAILED) {
        entries.append(testText(m_constraintFailedOffset));
        const QSharedPointer<ConstraintModel> constraint = n_solution->getProblemConstraint();
        if (constraint) {
            // The constraint holds its relation weakly, so it may be gone; the entry then has an
            // empty place for the code.
            const QSharedPointer<RelationModel> relation = constraint->m_relation.toStrongRef();
            entries.append(constraint->getId() + QStringLiteral(" | ")
                + (relation ? relation->getCode() : QString()) + QStringLiteral(" | ")
                + constraint->getDescription());
            // The values the constraint was tested with are listed one by one, so the user can see
            // which of them broke it.
            const auto inputs = constraint->getInputParameters();
            for (const QSharedPointer<ParameterModel> &parameter : inputs) {
                if (!parameter)
                    continue;
                entries.append(parameter->getShortName() + QLatin1Char('(')
                    + parameter->getDescription() + QStringLiteral(")=")
                    + TestValueText::toText(*parameter));
            }
        }
        entries.append(QString());
    } else if (status == AlgorithmSolution::STATUS_RULE_FAILED) {
        // With three rules before the failure, they are steps 0, 1 and 2, the failed rule is shown
        // as step -1, and the rules after it go on from 3.
        const QList<QSharedPointer<RuleModel>> before = n_solution->getRulesBeforeFail();
        entries.append(gatherOutputStringFromRulesOrder(before, 0));
        entries.append(testText(m_calculationErrorOffset));
        const QSharedPointer<RuleModel> failed = n_solution->getProblemRule();
        if (failed)
            entries.append(gatherOutputStringFromRulesOrder({ failed }, -1));
        entries.append(testText(m_followingAlgorithmOffset));
        entries.append(
            gatherOutputStringFromRulesOrder(n_solution->getRulesAfterFail(), before.size()));
        const AlgorithmSolution::ParametersSet unreached
            = n_solution->getRequiredNotExploredParameters();
        if (!unreached.isEmpty())
            entries.append(notFoundEntry(unreached));
        entries.append(QString());
    }
    if (m_colleague)
        m_colleague->sendInformation(entries);
    return entries;
}

QString wClassTestArea::notFoundEntry(const AlgorithmSolution::ParametersSet &n_parameters) const
{
    // One entry with several lines: the label first, then each short name with a semicolon on a
    // line of its own.
    QString entry = testText(m_notFoundOffset) + QLatin1Char('\n');
    for (const QSharedPointer<ParameterModel> &parameter : n_parameters)
        entry += parameter->getShortName() + QStringLiteral(";\n");
    return entry;
}

// Builds one text block per rule and, on the way, writes each output value into the parameter's
// input. The calls made for the text are thus also what shows results in the tree.
QStringList wClassTestArea::gatherOutputStringFromRulesOrder(
    const QList<QSharedPointer<RuleModel>> &n_rules, int n_firstStep)
{
    const QString stepLabel = testText(m_stepOffset);
    const QString relationLabel = testText(m_relationOffset);
    const QString ruleLabel = testText(m_ruleOffset);
    const QString inputsLabel = testText(m_inputParametersOffset);
    const QString formulaLabel = testText(m_formulaOffset);
    const QString resultsLabel = testText(m_resultsOffset);

    QStringList blocks;
    int step = n_firstStep;
    for (const QSharedPointer<RuleModel> &rule : n_rules) {
        QString outputs;
        const auto outputParameters = rule->getOutputParameters();
        for (const QSharedPointer<ParameterModel> &parameter : outputParameters) {
            if (!parameter)
                continue;
            const QString value = TestValueText::toText(*parameter);
            // The hash gives null for a parameter that has no input in the tree; its value then
            // appears in the text alone.
            if (const QSharedPointer<ValueInputState> input
                = m_valueInputs.value(parameter->getId())) {
                input->setResultValue(value);
                // Noted for the filter, since the row may be hidden from the time before it had a
                // result.
                m_filterPending.insert(parameter->getId());
            }
            outputs += parameter->getShortName() + QLatin1Char('=') + value + QStringLiteral(";\n");
        }
        // A rule refers to its relation weakly too; without it the relation's name and formula
        // stay empty but the block is still written.
        const QSharedPointer<RelationModel> relation = rule->m_relation.toStrongRef();
        const QString relationName = relation
            ? withDescription(relation->getShortName(), relation->getDescription())
            : QString();
        const QString body = relation ? relation->getCode() : QString();
        QString inputs;
        const auto inputParameters = rule->getInputParameters();
        for (const QSharedPointer<ParameterModel> &parameter : inputParameters) {
            if (!parameter)
                continue;
            inputs += parameter->getShortName() + QLatin1Char('=')
                + TestValueText::toText(*parameter) + QStringLiteral(";\n");
        }
        const QString ruleName = withDescription(rule->getShortName(), rule->getDescription());

        // Each list of values ends with a line break of its own. Trimming takes it off, so "x=2;"
        // and "y=3;" are followed by just the one break added here.
        blocks.append(stepLabel + QLatin1Char(' ') + QString::number(step) + QLatin1Char('\n')
            + relationLabel + QLatin1Char(' ') + relationName + QLatin1Char('\n') + ruleLabel
            + QLatin1Char(' ') + ruleName + QLatin1Char('\n') + inputsLabel + QLatin1Char('\n')
            + inputs.trimmed() + QLatin1Char('\n') + formulaLabel + QStringLiteral(" \n")
            + body.trimmed() + QLatin1Char('\n') + resultsLabel + QLatin1Char(' ')
            + outputs.trimmed() + QLatin1Char('\n') + SEPARATOR_LINE + QStringLiteral("\n\r"));
        ++step;
    }
    return blocks;
}

// Graph

void wClassTestArea::showGraph()
{
    showGraphClick();
}

void wClassTestArea::showGraphClick()
{
    if (!m_graphDialog)
        return;
    // A hidden dialog is shown; one already open is brought to the front instead of being closed.
    if (m_graphDialog->isHidden())
        m_graphDialog->show();
    else
        m_graphDialog->raise();
}

void wClassTestArea::on_showGraphCB_clicked()
{
    if (!m_graphDialog)
        return;
    // The box sets the dialog's visibility, and a dialog already in the wanted state is left
    // alone.
    if (ui->showGraphCB->isChecked()) {
        if (m_graphDialog->isHidden())
            m_graphDialog->show();
    } else if (!m_graphDialog->isHidden()) {
        m_graphDialog->hide();
    }
}

void wClassTestArea::on_graphDialogClose()
{
    // Keeps the box in step when the dialog is closed by itself. setChecked() does not emit
    // clicked(), so on_showGraphCB_clicked() does not run again.
    ui->showGraphCB->setChecked(false);
}

void wClassTestArea::createGraphDialog()
{
    // One dialog serves the tab for its whole life; as its child it is deleted with the tab.
    if (m_graphDialog)
        return;
    m_graphDialog = new dialogAlgGraph(m_testedClass, this);
    connect(m_graphDialog, &QDialog::rejected, this, &wClassTestArea::on_graphDialogClose);
}

void wClassTestArea::drawGraph()
{
    createGraphDialog();
    m_graphDialog->drawGraph(m_solution);
}

// Texts

QString wClassTestArea::testText(int n_offset) const
{
    InterfaceLanguage *texts = InterfaceLanguage::Instance();
    // The offset counts from the first text of the test tab; errorText() does the same with the
    // base stored in the constructor.
    return texts->getTextById(texts->getSelkoTestBeginKey() + n_offset);
}

QString wClassTestArea::errorText(int n_offset) const
{
    return ErrorDictionary::Instance()->getErrorById(m_ideErrorBase + n_offset);
}

// The class's name is cut short as in the editor tabs' titles.
QString wClassTestArea::testTitle() const
{
    return testText(m_titleOffset) + QLatin1Char(' ')
        + editorsupport::windowTitle(m_testedClass->getShortName());
}
