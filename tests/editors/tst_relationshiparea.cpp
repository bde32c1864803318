#include "EditorTestSupport.h"

#include "../common/ClassTreeFixture.h"
#include "ExceptionSelko.h"
#include "RelationColleague.h"
#include "RelationWidgets/wChangeRelation.h"
#include "WidgetAreas/wRelationshipArea.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace classtree;

namespace {
// These texts are compared in full with the editor's messages and have to change together with
// them.
const QString EMPTY_NAME = QStringLiteral("Наименование отношения не может быть пустым.");
const QString EMPTY_BODY = QStringLiteral("Тело отношения не может быть пустым.");
const QString SAME_NAME = QStringLiteral("Отношение с таким именем уже существует.");

// For lists of names whose order is not part of the check; it works on its own copy and leaves the
// caller's list alone.
QStringList sorted(QStringList n_names)
{
    std::sort(n_names.begin(), n_names.end());
    return n_names;
}
}

// Stands in for the relation-body dialog: keeps what it was given and answers as told.
struct BodyDialogStandIn
{
    // Decides whether the answer is handed over at all; a declined dialog leaves the editor's
    // output untouched.
    bool accept = true;
    wRelationshipArea::Body answer;
    // Grows together with thesauri by one entry per opened dialog, so the same index in both means
    // the same opening.
    QList<wRelationshipArea::Body> requests;
    QList<wRelationshipArea::Thesaurus> thesauri;
};

// The relation editor on the small tree, where rules and a constraint in several classes
// bind the variables of the relations.
class tst_RelationshipArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kindsList();
    void save_data();
    void save();
    void refusalsWithoutColleague();
    void newRelationTakesTheAcceptedBodyAndKind();
    void loadedRelationKeepsItsKind();
    void declinedDialogChangesNothing();
    void newRelationDialogStartsEmptyUntilSaved();
    void dialogErrorIsShownAndChangesNothing();
    void realBodyDialogOpensOnTheRelationsKind();
    void thesaurusFollowsTheLanguageSwitch();
    void vanishedVariablesAreUnboundEverywhere();
    void renamedVariableLeavesNoBinding();

private:
    std::unique_ptr<wRelationshipArea> openEditor(const QString &n_relationId);
    void answer(RelationModel::RelationType n_kind, const QString &n_body,
        const wRelationshipArea::VariableTypes &n_inputs,
        const wRelationshipArea::VariableTypes &n_outputs);
    void clickBody()
    {
        QTest::mouseClick(m_editor->findChild<QPushButton *>("btnBodyDesigner"), Qt::LeftButton);
    }
    void writeBody(const QString &n_body);
    QComboBox *kinds() const { return m_editor->findChild<QComboBox *>("cbRelationType"); }
    QLineEdit *nameField() const { return m_editor->findChild<QLineEdit *>("leName"); }
    QLineEdit *bodyField() const { return m_editor->findChild<QLineEdit *>("leBodyExpression"); }

    // The tree and the models below are rebuilt for each test, as a save changes relations, rules
    // and constraints in place.
    SmallTree m_tree;
    RuleModel::RuleModelPtr m_r3;
    RelationModel::RelationModelPtr m_relK;
    ConstraintModel::ConstraintModelPtr m_k1;
    editortest::RecordingMediator m_mediator;
    std::unique_ptr<RelationColleague> m_colleague;
    // The runner installed in init() reaches this through the captured suite object, so a test may
    // change the answer between two clicks.
    BodyDialogStandIn m_dialog;
    std::unique_ptr<wRelationshipArea> m_editor;
};

// Besides r1 (rel1, at A) and r2 (rel2, at T): r3 at B binds rel2 as well, and the
// constraint k1 at A binds x and z of relK.
void tst_RelationshipArea::initTestCase()
{
    Q_INIT_RESOURCE(lunor_images);
}

void tst_RelationshipArea::init()
{
    m_tree = buildSmallTree();
    // r3 uses the same relation as r2 but hangs on another class, so a save of rel2 has to find
    // its rules beyond a single class.
    m_r3 = makeRule(m_tree.B, QStringLiteral("r3"), m_tree.rel2,
        { { QStringLiteral("a"), m_tree.p3 }, { QStringLiteral("b"), m_tree.p3 } },
        { { QStringLiteral("c"), m_tree.p3 } });
    m_relK = makeRelation(m_tree.storage, QStringLiteral("relK"), QStringLiteral("flag = x > z;"),
        { { QStringLiteral("x"), QVariant::Double }, { QStringLiteral("z"), QVariant::Double } },
        { { QStringLiteral("flag"), QVariant::Bool } });
    // Made a constraint relation before k1 binds its variables; the body gives a Bool, as a
    // constraint's condition.
    m_relK->setRelationType(RelationModel::RELATION_CONSTR);
    m_k1 = makeConstraint(m_tree.A, QStringLiteral("k1"), m_relK,
        { { QStringLiteral("x"), m_tree.p2 }, { QStringLiteral("z"), m_tree.p1 } });

    // The mediator lives as long as the suite. Its fields are reset directly, since clearing by
    // command would count as one of the clearings a test expects.
    m_mediator.errors.clear();
    m_mediator.uids.clear();
    m_mediator.clears = 0;
    m_colleague = std::make_unique<RelationColleague>(&m_mediator);
    m_dialog = BodyDialogStandIn();
    // The runner belongs to the class and not to one editor: it serves all editors until it is
    // replaced. With it no modal dialog opens, which would otherwise wait for the user.
    wRelationshipArea::setBodyDialogRunner(
        [this](QWidget *, const wRelationshipArea::Body &n_given,
            const wRelationshipArea::Thesaurus &n_thesaurus, wRelationshipArea::Body &n_accepted) {
            m_dialog.requests.append(n_given);
            m_dialog.thesauri.append(n_thesaurus);
            if (m_dialog.accept)
                n_accepted = m_dialog.answer;
            return m_dialog.accept;
        });
}

// The editor goes before the colleague it was given. The empty runner then removes the lambda,
// which holds a pointer to this suite; with it in place the editor opens its real dialog.
void tst_RelationshipArea::cleanup()
{
    m_editor.reset();
    m_colleague.reset();
    wRelationshipArea::setBodyDialogRunner(wRelationshipArea::BodyDialogRunner());
}

std::unique_ptr<wRelationshipArea> tst_RelationshipArea::openEditor(const QString &n_relationId)
{
    auto editor = std::make_unique<wRelationshipArea>();
    editor->setColleague(m_colleague.get());
    editor->setData(m_tree.T.data());
    // Without an id the editor stays on a new relation, which has no uid until it is saved.
    if (!n_relationId.isEmpty())
        editor->setEditData(m_tree.T.data(), n_relationId);
    return editor;
}

void tst_RelationshipArea::answer(RelationModel::RelationType n_kind, const QString &n_body,
    const wRelationshipArea::VariableTypes &n_inputs,
    const wRelationshipArea::VariableTypes &n_outputs)
{
    m_dialog.answer.kind = n_kind;
    m_dialog.answer.text = n_body;
    m_dialog.answer.inputTypes = n_inputs;
    m_dialog.answer.inputNames = sorted(n_inputs.keys());
    m_dialog.answer.outputTypes = n_outputs;
    m_dialog.answer.outputNames = sorted(n_outputs.keys());
}

// Writes a body as the user does, in the body dialog; the relation keeps its kind and
// variables. The body line is read-only: it shows the body, and nothing types into it.
void tst_RelationshipArea::writeBody(const QString &n_body)
{
    // A relation that is not yet saved has no uid and cannot be looked up in the tree.
    const RelationModel::RelationModelPtr relation = m_editor->getUid().isEmpty()
        ? RelationModel::RelationModelPtr()
        : m_tree.T->getRelationPtr(m_editor->getUid());
    if (relation) {
        // Repeats the stored kind and variables, so that the body text alone changes; with the
        // variables left out, the save would drop their bindings from rules and constraints.
        answer(relation->getRelationType(), n_body, relation->getInputParametersTypes(),
            relation->getOutputParametersTypes());
    } else {
        answer(RelationModel::RELATION_SIMPLE, n_body, {}, {});
    }
    clickBody();
}

void tst_RelationshipArea::kindsList()
{
    m_editor = openEditor(QString());
    QStringList texts;
    for (int i = 0; i < kinds()->count(); ++i)
        texts << kinds()->itemText(i);
    // The order of the entries matters: other tests use a RelationType value directly as the index
    // in this list.
    QCOMPARE(texts,
        (QStringList { "Формула", "Условное отношение", "Ограничение", "Сложное отношение" }));
    QCOMPARE(kinds()->currentIndex(), 0);
    QVERIFY(kinds()->isEnabled());
    QVERIFY(bodyField()->isReadOnly());
    QCOMPARE(nameField()->maxLength(), 255);
    QVERIFY(!m_editor->windowIcon().pixmap(QSize(24, 24)).isNull());
}

// The edited column is an id, empty for a new relation. An empty body means that the dialog is not
// opened at all.
void tst_RelationshipArea::save_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("errors");

    // Both faults are collected in one attempt, the name's first, instead of stopping at the
    // first.
    QTest::newRow("new: empty name and body, both told")
        << ""
        << ""
        << "" << false << QStringList { EMPTY_NAME, EMPTY_BODY };
    // Unlike the class editor, this one takes a name made of blanks and stores it as typed.
    QTest::newRow("new: blanks-only name accepted") << ""
                                                    << "   "
                                                    << "y = 1;" << true << QStringList();
    // Blanks around the name are ignored when it is compared, so " rel1 " meets rel1 and also the
    // second relation that save() gives this name. The message comes once for each of them.
    QTest::newRow("new: name of two relations with blanks around, told twice")
        << ""
        << " rel1 "
        << "y = 1;" << false << QStringList { SAME_NAME, SAME_NAME };
    QTest::newRow("new: name differing in case accepted") << ""
                                                          << "REL1"
                                                          << "y = 1;" << true << QStringList();
    // A relation is not compared with itself, or saving it under its old name would be refused.
    QTest::newRow("existing: keeps its own name") << "rel2"
                                                  << "rel2"
                                                  << "c = a * b;" << true << QStringList();
    QTest::newRow("existing: takes another relation's name")
        << "rel2"
        << "relK"
        << "c = a * b;" << false << QStringList { SAME_NAME };
}

void tst_RelationshipArea::save()
{
    QFETCH(QString, edited);
    QFETCH(QString, name);
    QFETCH(QString, body);
    QFETCH(bool, saved);
    QFETCH(QStringList, errors);
    // A second relation with the name rel1 but the id rel3. It is added before the relations are
    // counted, so it does not pass for one made by the save.
    makeRelation(m_tree.storage, QStringLiteral("rel3"), QStringLiteral("y = x;"), {}, {})
        ->setShortName(QStringLiteral("rel1"));
    const int relationsBefore = m_tree.T->getRelationsHash().size();

    m_editor = openEditor(edited);
    nameField()->setText(name);
    if (!body.isEmpty())
        writeBody(body);
    QCOMPARE(m_editor->save(), saved);
    QCOMPARE(m_mediator.clears, 1);
    QCOMPARE(m_mediator.errors, errors);
    for (const QString &uid : qAsConst(m_mediator.uids))
        QCOMPARE(uid, edited);

    // The condition adds 1 just for a new relation that was saved; a refusal and a save of an
    // existing one leave the number as it was.
    QCOMPARE(m_tree.T->getRelationsHash().size(), relationsBefore + (saved && edited.isEmpty()));
    const QString id = edited.isEmpty() ? m_editor->getUid() : edited;
    QCOMPARE(id.isEmpty(), !saved && edited.isEmpty());
    // A refused new relation got no id and was not stored, so there is nothing to compare.
    if (id.isEmpty())
        return;
    const RelationModel::RelationModelPtr relation = m_tree.T->getRelationPtr(id);
    // In the fixture rel2 has its id as its name, so after a refusal the name must equal the
    // edited id, and the body must be the one the fixture gave it.
    QCOMPARE(relation->getShortName(), saved ? name : edited);
    QCOMPARE(relation->getCode(), saved ? body : QStringLiteral("c = a + b;"));
    QCOMPARE(kinds()->isEnabled(), false);
}

// The editor is built by hand, because openEditor() would give it a colleague. The box recorder
// answers at once, so save() does not wait for a click.
void tst_RelationshipArea::refusalsWithoutColleague()
{
    editortest::MessageBoxRecorder recorder;
    m_editor = std::make_unique<wRelationshipArea>();
    m_editor->setData(m_tree.T.data());
    // With a body in place the missing name is the one thing left to refuse, which gives a single
    // box.
    writeBody(QStringLiteral("y = 1;"));
    QVERIFY(!m_editor->save());
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(recorder.boxes.first().text, EMPTY_NAME);

    nameField()->setText(QStringLiteral("rel1"));
    QVERIFY(!m_editor->save());
    // The count stays at one: without a colleague a taken name is refused through the result of
    // save(), with no second box.
    QCOMPARE(recorder.boxes.size(), 1);
    QVERIFY(m_editor->getUid().isEmpty());
}

void tst_RelationshipArea::newRelationTakesTheAcceptedBodyAndKind()
{
    m_editor = openEditor(QString());
    QSignalSpy changes(m_editor.get(), &wRelationshipArea::changeDataWidget);
    // The kind chosen in the list is what the dialog is opened with; the answer below confirms the
    // same kind.
    kinds()->setCurrentIndex(RelationModel::RELATION_PROG);
    answer(RelationModel::RELATION_PROG, QStringLiteral("c = a ? b : '';"),
        { { QStringLiteral("a"), QVariant::Bool }, { QStringLiteral("b"), QVariant::String } },
        { { QStringLiteral("c"), QVariant::String } });
    clickBody();
    QCOMPARE(m_dialog.requests.size(), 1);
    QCOMPARE(m_dialog.requests.first().kind, RelationModel::RELATION_PROG);
    QCOMPARE(bodyField()->text(), QStringLiteral("c = a ? b : '';"));
    QCOMPARE(kinds()->currentIndex(), int(RelationModel::RELATION_PROG));
    // An accepted body fixes the kind even before the save, since the body was written for that
    // kind.
    QVERIFY(!kinds()->isEnabled());

    const QString longName = QStringLiteral("choice of a text");
    nameField()->setText(longName);
    m_editor->findChild<QTextEdit *>("teDescription")->setPlainText(QStringLiteral("picks b"));
    // Neither the body, the name nor the description counts as a change while the relation is
    // unsaved.
    QCOMPARE(changes.count(), 0);
    QVERIFY(m_editor->save());

    QCOMPARE(m_editor->getUid().size(), 36);
    const RelationModel::RelationModelPtr relation = m_tree.T->getRelationPtr(m_editor->getUid());
    QCOMPARE(relation->getRelationType(), RelationModel::RELATION_PROG);
    QCOMPARE(relation->getCode(), QStringLiteral("c = a ? b : '';"));
    QCOMPARE(relation->getShortName(), longName);
    QCOMPARE(relation->getDescription(), QStringLiteral("picks b"));
    QCOMPARE(relation->getInputParametersTypes(), m_dialog.answer.inputTypes);
    QCOMPARE(relation->getOutputParametersTypes(), m_dialog.answer.outputTypes);
    // The name has 16 characters, one more than the title shows: 15 remain, followed by three
    // dots, while getShortName() gives it whole.
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("choice of a tex..."));
    QCOMPARE(m_editor->getShortName(), longName);

    QTest::keyClick(nameField(), Qt::Key_S);
    QCOMPARE(changes.count(), 1);
}

void tst_RelationshipArea::loadedRelationKeepsItsKind()
{
    // Set before the editor is opened, which reads the kind from the relation.
    m_tree.rel2->setRelationType(RelationModel::RELATION_IFCLAUSE);
    m_editor = openEditor(QStringLiteral("rel2"));
    QCOMPARE(kinds()->currentIndex(), int(RelationModel::RELATION_IFCLAUSE));
    QVERIFY(!kinds()->isEnabled());
    QCOMPARE(bodyField()->text(), QStringLiteral("c = a + b;"));
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("rel2"));

    // The dialog is declined because its request alone matters here: it must carry the stored
    // kind, body and variables.
    m_dialog.accept = false;
    clickBody();
    const wRelationshipArea::Body request = m_dialog.requests.first();
    QCOMPARE(request.kind, RelationModel::RELATION_IFCLAUSE);
    QCOMPARE(request.text, QStringLiteral("c = a + b;"));
    QCOMPARE(sorted(request.inputNames), (QStringList { "a", "b" }));
    QCOMPARE(request.outputTypes, m_tree.rel2->getOutputParametersTypes());

    // Saved without an accepted body: the kind must survive a save that changes nothing but the
    // name.
    nameField()->setText(QStringLiteral("rel2 renamed"));
    QVERIFY(m_editor->save());
    QCOMPARE(m_tree.rel2->getRelationType(), RelationModel::RELATION_IFCLAUSE);
    QCOMPARE(m_tree.rel2->getShortName(), QStringLiteral("rel2 renamed"));
}

void tst_RelationshipArea::declinedDialogChangesNothing()
{
    m_editor = openEditor(QStringLiteral("rel1"));
    QSignalSpy changes(m_editor.get(), &wRelationshipArea::changeDataWidget);
    m_dialog.accept = false;
    // This answer has no variables. If the editor took it in spite of the refusal, the save below
    // would unbind x from r1, and the check of the rule's inputs would fail.
    answer(RelationModel::RELATION_SIMPLE, QStringLiteral("other"), {}, {});
    clickBody();
    QCOMPARE(bodyField()->text(), QStringLiteral("y = x + 1;"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(m_editor->save());
    QCOMPARE(m_tree.r1->getInputParameters().keys(), QStringList { "x" });

    // The same click with an accepted answer gives exactly one change report, which shows that the
    // silence before came from the refusal.
    m_dialog.accept = true;
    answer(RelationModel::RELATION_SIMPLE, QStringLiteral("y = x + 2;"),
        { { QStringLiteral("x"), QVariant::Double } },
        { { QStringLiteral("y"), QVariant::Double } });
    clickBody();
    QCOMPARE(changes.count(), 1);
}

void tst_RelationshipArea::newRelationDialogStartsEmptyUntilSaved()
{
    m_editor = openEditor(QString());
    answer(RelationModel::RELATION_SIMPLE, QStringLiteral("y = x;"),
        { { QStringLiteral("x"), QVariant::Double } },
        { { QStringLiteral("y"), QVariant::Double } });
    clickBody();
    // The second click comes before any save. The request is filled from the stored relation, not
    // from the body accepted a moment ago, so it is empty; after the save the third request holds
    // the body.
    clickBody();
    QVERIFY(m_dialog.requests.at(1).text.isEmpty());
    QVERIFY(m_dialog.requests.at(1).inputTypes.isEmpty());

    nameField()->setText(QStringLiteral("identity"));
    QVERIFY(m_editor->save());
    clickBody();
    QCOMPARE(m_dialog.requests.at(2).text, QStringLiteral("y = x;"));
    QCOMPARE(m_dialog.requests.at(2).inputNames, QStringList { "x" });
}

void tst_RelationshipArea::dialogErrorIsShownAndChangesNothing()
{
    editortest::MessageBoxRecorder recorder;
    m_editor = openEditor(QStringLiteral("rel1"));
    // Replaces the runner from init() by one that fails. The editor has to catch the exception
    // itself, because it must not pass through Qt's event handling, and then show its message in a
    // box and keep the old body.
    wRelationshipArea::setBodyDialogRunner(
        [](QWidget *, const wRelationshipArea::Body &, const wRelationshipArea::Thesaurus &,
            wRelationshipArea::Body &) -> bool {
            throw ExceptionSelko(
                500, QStringLiteral("broken"), QStringLiteral("Stand-in"), QStringLiteral("run()"));
        });
    clickBody();
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.first().title, QStringLiteral("Ошибка"));
    QVERIFY(recorder.boxes.first().text.contains(QStringLiteral("broken")));
    QCOMPARE(bodyField()->text(), QStringLiteral("y = x + 1;"));
}

void tst_RelationshipArea::realBodyDialogOpensOnTheRelationsKind()
{
    // An empty runner makes the editor open its own wChangeRelation dialog.
    wRelationshipArea::setBodyDialogRunner(wRelationshipArea::BodyDialogRunner());
    m_tree.rel2->setRelationType(RelationModel::RELATION_PROG);
    m_editor = openEditor(QStringLiteral("rel2"));
    QSignalSpy changes(m_editor.get(), &wRelationshipArea::changeDataWidget);
    bool ran = false;
    RelationModel::RelationType kind = RelationModel::RELATION_SIMPLE;
    // clickBody() does not return until the dialog closes, so the timer is set beforehand; it
    // fires inside the dialog's event loop, reads the kind and rejects. The starting value of kind
    // differs from the expected one, so an unread kind cannot pass.
    QTimer::singleShot(0, [&ran, &kind]() {
        auto *dialog = qobject_cast<wChangeRelation *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        kind = dialog->getRelationType();
        dialog->reject();
    });
    clickBody();
    // Stays false if the active modal widget was not the expected dialog, which would leave the
    // later checks without meaning.
    QVERIFY(ran);
    QCOMPARE(kind, RelationModel::RELATION_PROG);
    QCOMPARE(bodyField()->text(), QStringLiteral("c = a + b;"));
    QCOMPARE(changes.count(), 0);
}

void tst_RelationshipArea::thesaurusFollowsTheLanguageSwitch()
{
    // Reads the same resource as a source for the expected texts, independently of the editor.
    mathTezaurus tezaurus;
    QFile file(mathTezaurus::TEZAURUS_RESOURCE_PATH);
    tezaurus.readTezaurus(file);
    const auto russian = tezaurus.getTezaurusByLang(mathTezaurus::LANG_RU);
    // Guards the comparison below, which two empty thesauri would pass as well.
    QVERIFY(!russian.isEmpty());

    m_editor = openEditor(QString());
    m_dialog.accept = false;
    clickBody();
    // The one call moves the editor from the Russian to the English thesaurus; the first request
    // was made before it and the second after.
    m_editor->retranslateUI();
    clickBody();
    QCOMPARE(m_dialog.thesauri.at(0), russian);
    QCOMPARE(m_dialog.thesauri.at(1), tezaurus.getTezaurusByLang(mathTezaurus::LANG_EN));
}

void tst_RelationshipArea::vanishedVariablesAreUnboundEverywhere()
{
    m_editor = openEditor(QStringLiteral("rel2"));
    // The new body no longer uses b. Both rules on rel2, r2 at T and r3 at B, must lose the
    // binding of b and keep a, c and their link to the relation.
    answer(RelationModel::RELATION_SIMPLE, QStringLiteral("c = a;"),
        { { QStringLiteral("a"), QVariant::Double } },
        { { QStringLiteral("c"), QVariant::Double } });
    clickBody();
    QVERIFY(m_editor->save());
    for (const RuleModel::RuleModelPtr &rule : { m_tree.r2, m_r3 }) {
        QCOMPARE(rule->getInputParameters().keys(), QStringList { "a" });
        QCOMPARE(rule->getOutputParameters().keys(), QStringList { "c" });
        QCOMPARE(rule->m_relation.toStrongRef(), m_tree.rel2);
    }
    // The binding that stays still leads to the same parameter; it is not made anew or emptied. r1
    // uses another relation and is left alone.
    QCOMPARE(m_tree.r2->getInputParameter(QStringLiteral("a")), m_tree.p2);
    QCOMPARE(sorted(m_tree.r1->getInputParameters().keys()), QStringList { "x" });
    QCOMPARE(m_tree.rel2->getInputParametersNames(), QStringList { "a" });

    m_editor = openEditor(QStringLiteral("relK"));
    // Now z disappears from the relation of the constraint k1, while x stays.
    answer(RelationModel::RELATION_CONSTR, QStringLiteral("flag = x > 0;"),
        { { QStringLiteral("x"), QVariant::Double } },
        { { QStringLiteral("flag"), QVariant::Bool } });
    clickBody();
    QVERIFY(m_editor->save());
    QCOMPARE(m_k1->getInputParameters().keys(), QStringList { "x" });
    QCOMPARE(m_k1->getInputParameter(QStringLiteral("x")), m_tree.p2);
    // z was bound to p1 and x to p2. Dropping z must also remove the edge kept at the parameter,
    // so p1 has none left and p2 has the one of x.
    QVERIFY(m_tree.p1->m_constraintsEdges.isEmpty());
    QCOMPARE(m_tree.p2->m_constraintsEdges.size(), 1);
}

// Variables are matched by name, so replacing x by z counts as one vanished and one new. The rule
// is left without an input, and z is not bound to the parameter that x had; the output y keeps its
// binding to p2.
void tst_RelationshipArea::renamedVariableLeavesNoBinding()
{
    m_editor = openEditor(QStringLiteral("rel1"));
    answer(RelationModel::RELATION_SIMPLE, QStringLiteral("y = z + 1;"),
        { { QStringLiteral("z"), QVariant::Double } },
        { { QStringLiteral("y"), QVariant::Double } });
    clickBody();
    QVERIFY(m_editor->save());
    QVERIFY(m_tree.r1->getInputParameters().isEmpty());
    QCOMPARE(m_tree.r1->getOutputParameter(QStringLiteral("y")), m_tree.p2);
    // The unbinding reaches the graph as well: p1 fed the rule through x and now has no outgoing
    // neighbour.
    QCOMPARE(m_tree.p1->countOfAdjacentOutVertex(), 0);
    QCOMPARE(m_tree.rel1->getInputParametersNames(), QStringList { "z" });
}

QTEST_MAIN(tst_RelationshipArea)
#include "tst_relationshiparea.moc"
