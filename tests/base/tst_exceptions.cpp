/*
 * Checks the exception family: the exact text, code and description of the classes, and that
 * cloning, raising and chaining lose nothing. One table, filled by addEveryClass, feeds two
 * data-driven tests, so a new row is tested for its text and for its dynamic type at once. The
 * expected text is put together from baseLines for the common part, the row's own lines, and
 * endLine for the closing rule. The remaining tests build single exceptions for what the table
 * does not cover: cause chains, shared causes, file modes, and details that are kept but not
 * printed.
 */
#include "BadInputParametersTypes.h"
#include "BadNewObjectParent.h"
#include "BadOutputParametersTypes.h"
#include "BadRelationType.h"
#include "BadValueExceptionSelko.h"
#include "BadValueFromRule.h"
#include "BadValueTypeExceptionSelko.h"
#include "CalculationExceptionSelko.h"
#include "CantSaveClassIntegrityErrors.h"
#include "CreateDomElementExceptionSelko.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "ExceptionSelko.h"
#include "FileCantOpenExceptionSelko.h"
#include "FileIOExceptionSelko.h"
#include "FileNotExistExceptionSelko.h"
#include "InconsistencyDataExceptionSelko.h"
#include "InitScriptParameterExceptionSelko.h"
#include "LoopExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "NoInputParameters.h"
#include "NoKnownParametersExceptionSelko.h"
#include "NoOutputParameters.h"
#include "NoParentException.h"
#include "NoRelation.h"
#include "NoRequiredField.h"
#include "NoRequiredParametersExceptionSelko.h"
#include "NoRequiredTag.h"
#include "NotCalculatedExceptionSelko.h"
#include "NotEnoughDataExceptionSelko.h"
#include "NotObjectOwner.h"
#include "NotSupportedEdgeType.h"
#include "NotSupportedXmlFormat.h"
#include "PointerIsNull.h"
#include "ReadDomElementExceptionSelko.h"
#include "RelationNoCode.h"
#include "TypesMismatchExceptionSelko.h"
#include "UnexpectedTagName.h"
#include "ValuesTypesMismatchExceptionSelko.h"
#include "XMLParseExceptionSelko.h"

#include <QScopedPointer>
#include <QtTest>

#include <typeinfo>

using ExceptionPtr = QSharedPointer<ExceptionSelko>;
// Lets the pointer type be a QtTest data column and be read back with QFETCH. The macro must stand
// at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(ExceptionPtr)

namespace {

// baseLines repeats the text of these two constants literally, so a change here needs the same
// change there.
const char CLS[] = "Thrower";
const char METHOD[] = "act(const QString &n_x)";

// Builds the four lines that every exception starts with, for one thrown with CLS and METHOD. With
// 526 and "Pointer is null" it gives "Exception Id: 526", the two fixed lines and "Description:
// Pointer is null", each closed by a line feed.
QString baseLines(int n_code, const QString &n_description)
{
    return QStringLiteral("Exception Id: %1\nClass name: Thrower\n"
                          "Method name: act(const QString &n_x)\nDescription: %2\n")
        .arg(n_code)
        .arg(n_description);
}

// 38 hyphens and a line feed. It is written out here and not taken from the class, so that the
// class's constant can be checked against it.
QString endLine()
{
    return QString(38, QLatin1Char('-')) + QLatin1Char('\n');
}

QSharedPointer<const BaseSelkoObj> element(const QString &n_id)
{
    return QSharedPointer<const BaseSelkoObj>(new BaseSelkoObj(n_id));
}

// Gives one error with three reasons, the middle one null, and one warning without reasons.
// Together they cover reason numbering, a null reason and an empty reason list.
ModelIntegrity reportWithTwoMessages()
{
    // The reason passed to the constructor takes index 0. Those added afterwards follow as 1 and
    // 2.
    IntegrityMsg ruleMsg(IntegrityMsg::MSG_TYPE_ERROR, IntegrityMsg::MSG_CODE_RULE_WITHOUT_RELATION,
        { element("r1") });
    ruleMsg.addErrorReason(QSharedPointer<const BaseSelkoObj>());
    ruleMsg.addErrorReason(element("r2"));
    IntegrityMsg nameMsg(
        IntegrityMsg::MSG_TYPE_WARNING, IntegrityMsg::MSG_CODE_RULE_WITH_SAME_SHORTNAME, {});
    ModelIntegrity report;
    report.addIntegrityMsg(ruleMsg);
    report.addIntegrityMsg(nameMsg);
    return report;
}

} // namespace

class TestExceptions : public QObject
{
    Q_OBJECT

private:
    // Kept out of the private slots because QtTest would otherwise run it as a test of its own.
    void addEveryClass();

private slots:
    void toString_rendersBaseAndOwnLines_data();
    void toString_rendersBaseAndOwnLines();
    void raiseAndClone_keepDynamicClass_data();
    void raiseAndClone_keepDynamicClass();
    void toString_rendersCauseChainInnermostFirst();
    void defaultException_rendersCode500AndEmptyValues();
    void copies_shareParent();
    void initScriptParameter_isCaughtAsBadValue();
    void fileCantOpen_namesSingleModesOnly_data();
    void fileCantOpen_namesSingleModesOnly();
    void cantSaveClass_keepsCopyOfReport();
    void getters_returnConstructorArguments();
};

// One row per class of the family; the ids name the detail each row shows.
void TestExceptions::addEveryClass()
{
    // Rows must supply their values in the order of these columns: exception, code, description,
    // own lines. A column type that differs from the streamed value fails at run time, not at
    // compile time.
    QTest::addColumn<ExceptionPtr>("exception");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("ownLines");

    // The base class takes its code from the thrower and adds no lines of its own, so the last
    // column is empty.
    QTest::newRow("ExceptionSelko, code from the thrower")
        << ExceptionPtr(new ExceptionSelko(123, "Relation body", CLS, METHOD)) << 123
        << "Relation body"
        << "";
    QTest::newRow("ExceptionSelko, negative code")
        << ExceptionPtr(new ExceptionSelko(-7, "", CLS, METHOD)) << -7 << ""
        << "";
    QTest::newRow("501 InconsistencyData")
        << ExceptionPtr(new InconsistencyDataExceptionSelko(CLS, METHOD)) << 501
        << "Inconsistency in element data"
        << "";
    // The relation id and the backtrace are passed in but missing from the expected text. Labels
    // are compared letter for letter, so the spelling here has to match what the class prints.
    QTest::newRow("502 Calculation, id and backtrace not shown")
        << ExceptionPtr(new CalculationExceptionSelko(
               "rel1", "y = x +;", "SyntaxError", 3, { "at line 3" }, CLS, METHOD))
        << 502 << "Can't execute script equations"
        << "Script: y = x +;\nScript Exception Messege: SyntaxError\n"
           "Script Exception Line: 3\n";
    QTest::newRow("503 BadValue, double") << ExceptionPtr(
        new BadValueExceptionSelko(2.5, "Value not validate or nullptr", CLS, METHOD))
                                          << 503 << "Value not validate or nullptr"
                                          << "Value Type: double\nValue : 2.5\n";
    // An invalid value still prints both lines: the type reads "Invalid" and the value is empty.
    // BadValueTypeExceptionSelko, given the invalid type further down, prints an empty name
    // instead.
    QTest::newRow("503 BadValue, invalid value")
        << ExceptionPtr(new BadValueExceptionSelko(QVariant(), "No value", CLS, METHOD)) << 503
        << "No value"
        << "Value Type: Invalid\nValue : \n";
    // The value lines of BadValueExceptionSelko come first and this class's two ids follow, under
    // its own code 504.
    QTest::newRow("504 InitScriptParameter")
        << ExceptionPtr(
               new InitScriptParameterExceptionSelko("rel1", "x", QVariant(QStringLiteral("abc")),
                   "Unable to initialize the incoming value", CLS, METHOD))
        << 504 << "Unable to initialize the incoming value"
        << "Value Type: QString\nValue : abc\nRelation Id: rel1\nParameter Id: x\n";
    // These fields end with "; " and not with a line feed, so whatever is printed next continues
    // on the same line.
    QTest::newRow("505 Loop, both counts on one line")
        << ExceptionPtr(new LoopExceptionSelko(7, 5, CLS, METHOD)) << 505
        << "Number of iterations is exceeded"
        << "Current Iteartion Count: 7; Limit Iteration Count: 5; ";
    // 5000000000 does not fit in 32 bits: cut down to them it would print as 705032704. The limit
    // of -1 is printed as it is and not treated as special.
    QTest::newRow("505 Loop, counts beyond 32 bits")
        << ExceptionPtr(new LoopExceptionSelko(Q_INT64_C(5000000000), -1, CLS, METHOD)) << 505
        << "Number of iterations is exceeded"
        << "Current Iteartion Count: 5000000000; Limit Iteration Count: -1; ";
    QTest::newRow("506 NoKnownParameters")
        << ExceptionPtr(new NoKnownParametersExceptionSelko(CLS, METHOD)) << 506
        << "Do not set the known parameters"
        << "";
    QTest::newRow("507 NoRequiredParameters")
        << ExceptionPtr(new NoRequiredParametersExceptionSelko(CLS, METHOD)) << 507
        << "Do not set the required parameters"
        << "";
    QTest::newRow("508 NotCalculated") << ExceptionPtr(new NotCalculatedExceptionSelko(CLS, METHOD))
                                       << 508 << "Calculations have not been made"
                                       << "";
    QTest::newRow("509 BadNewObjectParent")
        << ExceptionPtr(new BadNewObjectParent("rule1", "class2", CLS, METHOD)) << 509
        << "New parent class can't be the parent for this object"
        << "Object Id: rule1\nNew Parent Id: class2\n";
    QTest::newRow("510 ElementAlreadyExist")
        << ExceptionPtr(new ElementAlreadyExistExceptionSelko("p1", CLS, METHOD)) << 510
        << "Element already exist"
        << "Added Element Id: p1\n";
    QTest::newRow("511 NoElement") << ExceptionPtr(new NoElementExceptionSelko("x", CLS, METHOD))
                                   << 511 << "Seeking an element not found"
                                   << "Desired Id : x\n";
    // An empty id is accepted here and still prints its label, so the number of lines does not
    // depend on the data.
    QTest::newRow("511 NoElement, empty id")
        << ExceptionPtr(new NoElementExceptionSelko("", CLS, METHOD)) << 511
        << "Seeking an element not found"
        << "Desired Id : \n";
    QTest::newRow("512 NotEnoughData, negative count")
        << ExceptionPtr(new NotEnoughDataExceptionSelko(2, -1, CLS, METHOD)) << 512
        << "Not enough elements to perform the operation"
        << "Desired Elements Counts: 2\nCurrent Elements Counts: -1\n";
    QTest::newRow("513 NotObjectOwner")
        << ExceptionPtr(new NotObjectOwner("p1", "c1", CLS, METHOD)) << 513
        << "Current class can't do any action with this object, because class isn't owner "
           "of this object"
        << "Current object Id: p1\nCurrent class Id: c1\n";
    QTest::newRow("514 NotSupportedEdgeType")
        << ExceptionPtr(new NotSupportedEdgeType("p1", "p2", CLS, METHOD)) << 514
        << "Edge between this type of object doesn't support"
        << "Object 1 id: p1\nObject 2 id: p2\n";
    // The constructor takes the types before the ids, but the text shows the ids first. Ids are
    // joined by commas without escaping, so "p1" and "p,2" print as "p1,p,2" and cannot be split
    // again from the text.
    QTest::newRow("515 BadInputParametersTypes, ids printed first")
        << ExceptionPtr(
               new BadInputParametersTypes({ "integer", "double" }, { "p1", "p,2" }, CLS, METHOD))
        << 515 << "Bad input parameters types"
        << "Input parameters: p1,p,2; Input parameters types: integer,double; ";
    QTest::newRow("515 BadInputParametersTypes, empty lists")
        << ExceptionPtr(new BadInputParametersTypes({}, {}, CLS, METHOD)) << 515
        << "Bad input parameters types"
        << "Input parameters: ; Input parameters types: ; ";
    QTest::newRow("516 BadOutputParametersTypes")
        << ExceptionPtr(new BadOutputParametersTypes({ "bool" }, { "p9" }, CLS, METHOD)) << 516
        << "Bad output parameters types"
        << "Output parameters: p9; Output parameters types: bool; ";
    QTest::newRow("517 BadRelationType")
        << ExceptionPtr(new BadRelationType(CLS, METHOD)) << 517 << "Relation type is invalid"
        << "";
    // The text names the rule and the parameter but says nothing of the value, which has to be
    // read through getValue().
    QTest::newRow("518 BadValueFromRule, value not shown")
        << ExceptionPtr(new BadValueFromRule("r1", "p7", QVariant(), CLS, METHOD)) << 518
        << "Unable to compute the value of parameter"
        << "Rule Id: r1\nParameter Id: p7\n";
    QTest::newRow("519 BadValueType")
        << ExceptionPtr(new BadValueTypeExceptionSelko(QVariant::StringList, CLS, METHOD)) << 519
        << "Invalid type of value"
        << "Value Type: QStringList\n";
    QTest::newRow("519 BadValueType, type without name")
        << ExceptionPtr(new BadValueTypeExceptionSelko(QVariant::Invalid, CLS, METHOD)) << 519
        << "Invalid type of value"
        << "Value Type: \n";
    QTest::newRow("520 NoId") << ExceptionPtr(new NoIdExceptionSelko(CLS, METHOD)) << 520
                              << "Not specified object id"
                              << "";
    QTest::newRow("521 NoInputParameters")
        << ExceptionPtr(new NoInputParameters(CLS, METHOD)) << 521
        << "Object hasn't input parameters, but it must have at least one"
        << "";
    QTest::newRow("522 NoOutputParameters")
        << ExceptionPtr(new NoOutputParameters(CLS, METHOD)) << 522
        << "Object hasn't output parameters, but it must have at least one"
        << "";
    // Like the loop counts, this text ends in "; " without a line feed, which the cause chain test
    // relies on below.
    QTest::newRow("523 NoParent, no line feed after the id")
        << ExceptionPtr(new NoParentException("p3", CLS, METHOD)) << 523
        << "Object not linked with any model or class"
        << "Object Id with no parent: p3; ";
    QTest::newRow("524 NoRelation")
        << ExceptionPtr(new NoRelation(CLS, METHOD)) << 524 << "Object hasn't relation"
        << "";
    QTest::newRow("525 NoRequiredField")
        << ExceptionPtr(new NoRequiredField("rel1", "code", CLS, METHOD)) << 525
        << "No required field"
        << "Object Id: rel1\nRequired Field Name: code\n";
    QTest::newRow("526 PointerIsNull")
        << ExceptionPtr(new PointerIsNull(CLS, METHOD)) << 526 << "Pointer is null"
        << "";
    QTest::newRow("527 RelationNoCode")
        << ExceptionPtr(new RelationNoCode(CLS, METHOD)) << 527 << "Relation code is empty"
        << "";
    QTest::newRow("528 TypesMismatch, named kinds")
        << ExceptionPtr(new TypesMismatchExceptionSelko(OBJECT_PARAMETER, OBJECT_RULE, CLS, METHOD))
        << 528 << "Objects types are not suitable for creating connections between objects"
        << "Type First Object: Parameter\nType Second Object: Rule\n";
    // Kinds without a text leave the label with nothing behind it, so the text alone does not tell
    // a class from a model.
    QTest::newRow("528 TypesMismatch, kinds without text")
        << ExceptionPtr(new TypesMismatchExceptionSelko(OBJECT_CLASS, OBJECT_MODEL, CLS, METHOD))
        << 528 << "Objects types are not suitable for creating connections between objects"
        << "Type First Object: \nType Second Object: \n";
    // The two types are of the same C++ type and easy to swap. An int outside and an invalid type
    // inside make a mix-up visible.
    QTest::newRow("529 ValuesTypesMismatch")
        << ExceptionPtr(new ValuesTypesMismatchExceptionSelko(
               "p1", QVariant::Int, QVariant::Invalid, CLS, METHOD))
        << 529 << "Do not match the types of values"
        << "Parameter id: p1\nExternal Value Type: int\nInternal Value Type: \n";
    // The kind and the message "no relation" are passed in but not printed. The text holds the
    // element id alone.
    QTest::newRow("530 CreateDomElement, details not shown")
        << ExceptionPtr(
               new CreateDomElementExceptionSelko("r1", OBJECT_RULE, "no relation", CLS, METHOD))
        << 530 << "Can't create QDomElement from object"
        << "Element ID: r1\n";
    // The reason is fixed by the class, and the open mode is added behind the lines shared with
    // the other file exceptions.
    QTest::newRow("531 FileCantOpen, mode after the reason")
        << ExceptionPtr(new FileCantOpenExceptionSelko("a.xml", QIODevice::ReadOnly, CLS, METHOD))
        << 531 << "Problem with file"
        << "File name: a.xml\nError Reason: Can't open file\nFile Open Mode: Read Only\n";
    QTest::newRow("532 FileIO") << ExceptionPtr(new FileIOExceptionSelko("a.xml", "disk full", CLS,
        METHOD)) << 532 << "Problem with file"
                                << "File name: a.xml\nError Reason: disk full\n";
    // The thrower's code replaces 532 while the description stays. As 533 is also the code of
    // FileNotExistExceptionSelko, the code alone does not identify the class.
    QTest::newRow("532 FileIO, code from the thrower keeps the description")
        << ExceptionPtr(new FileIOExceptionSelko(533, "a.xml", "gone", CLS, METHOD)) << 533
        << "Problem with file"
        << "File name: a.xml\nError Reason: gone\n";
    QTest::newRow("533 FileNotExist")
        << ExceptionPtr(new FileNotExistExceptionSelko("a.xml", CLS, METHOD)) << 533
        << "Problem with file"
        << "File name: a.xml\nError Reason: File not exist\n";
    QTest::newRow("534 NotSupportedXmlFormat")
        << ExceptionPtr(new NotSupportedXmlFormat(CLS, METHOD)) << 534 << "Bad model format"
        << "";
    QTest::newRow("535 ReadDomElement")
        << ExceptionPtr(new ReadDomElementExceptionSelko("p1", OBJECT_PARAMETER, CLS, METHOD))
        << 535 << "Failed to create an element from QDomElement"
        << "Element ID: p1\n";
    QTest::newRow("536 UnexpectedTagName, expected tag first")
        << ExceptionPtr(new UnexpectedTagName("parameter", "rule", CLS, METHOD)) << 536
        << "Unexpected tag while reading xml"
        << "Expected tag: parameter\nProblem tag: rule\n";
    QTest::newRow("537 XMLParse, lines end with semicolon")
        << ExceptionPtr(new XMLParseExceptionSelko("unexpected end of file", 0, -4, CLS, METHOD))
        << 537 << "Unable to read the XML document structure"
        << "Error Message: unexpected end of file;\nError Line: 0;\nError Column: -4;\n";
    QTest::newRow("538 NoRequiredTag") << ExceptionPtr(new NoRequiredTag("relations", CLS, METHOD))
                                       << 538 << "Required tag for serialization didn't found"
                                       << "Required tag: relations\n";
    // An empty report still prints one row of 26 stars, with no line feed behind it.
    QTest::newRow("539 CantSaveClass, empty report")
        << ExceptionPtr(new CantSaveClassIntegrityErrors(ModelIntegrity(), CLS, METHOD)) << 539
        << "Can't save class, because class has integrity errors" << QString(26, QLatin1Char('*'));
    const QString stars(26, QLatin1Char('*'));
    // A row of stars stands before each message and one more closes the list, so two messages give
    // three rows and none gives one. No row ends in a line feed, so "Msg code" follows directly on
    // the stars. The null reason keeps its number and prints an empty id, which leaves "r2" at
    // index 2. The type prints as a number: 2 for the error, 1 for the warning.
    QTest::newRow("539 CantSaveClass, null reason renders empty id")
        << ExceptionPtr(new CantSaveClassIntegrityErrors(reportWithTwoMessages(), CLS, METHOD))
        << 539 << "Can't save class, because class has integrity errors"
        << stars + "Msg code: 1\nMsg type: 2\nReason 0 : r1\nReason 1 : \nReason 2 : r2\n" + stars
            + "Msg code: 19\nMsg type: 1\n" + stars;
}

// QtTest finds this by its name, the test's name plus "_data", so the two must be renamed
// together.
void TestExceptions::toString_rendersBaseAndOwnLines_data()
{
    addEveryClass();
}

void TestExceptions::toString_rendersBaseAndOwnLines()
{
    QFETCH(ExceptionPtr, exception);
    QFETCH(int, code);
    QFETCH(QString, description);
    QFETCH(QString, ownLines);

    QCOMPARE(exception->getExceptionId(), code);
    QCOMPARE(exception->getDescription(), description);
    // The text is compared in full, so a missing, extra or reordered line fails the row.
    const QString block = baseLines(code, description) + ownLines;
    QCOMPARE(exception->toString(false), block);
    // The flag decides just whether the closing rule is added. For a text ending in "; " or stars,
    // the hyphens follow on the same line.
    QCOMPARE(exception->toString(true), block + endLine());
}

void TestExceptions::raiseAndClone_keepDynamicClass_data()
{
    addEveryClass();
}

void TestExceptions::raiseAndClone_keepDynamicClass()
{
    QFETCH(ExceptionPtr, exception);
    // Seen through the base type, so clone() and raise() have to find the real class by virtual
    // dispatch.
    const ExceptionSelko &original = *exception;

    // The clone belongs to the caller. The scoped pointer deletes it even when a check below
    // returns early.
    QScopedPointer<ExceptionSelko> copy(original.clone());
    // On a dereferenced object with virtual methods typeid gives the dynamic class. A class that
    // inherits clone() instead of overriding it would return its base class and fail here.
    QVERIFY(typeid(*copy) == typeid(original));
    QCOMPARE(copy->toString(true), original.toString(true));

    try {
        // A throw expression copies the static type of its operand, so each class needs its own
        // raise(). An inherited one would throw the base part alone.
        original.raise();
        // Reached only if raise() comes back without throwing. Without it such a row would pass
        // unnoticed.
        QFAIL("raise() returned");
    } catch (const ExceptionSelko &caught) {
        // Caught by reference, since catching by value would cut the object down to the base class
        // and make this comparison pointless.
        QVERIFY(typeid(caught) == typeid(original));
        QCOMPARE(caught.toString(true), original.toString(true));
    }
}

void TestExceptions::toString_rendersCauseChainInnermostFirst()
{
    const ExceptionPtr innermost(new NoElementExceptionSelko("x", "RelationVertex", "get()"));
    // Each exception holds its cause as a shared pointer passed last, so the chain is built from
    // the inside out.
    const ExceptionPtr middle(
        new LoopExceptionSelko(7, 5, "StaticAlgorithm", "search()", innermost));
    const NoParentException outer("p3", CLS, METHOD, middle);

    const QString innerBlock
        = QStringLiteral("Exception Id: 511\nClass name: RelationVertex\nMethod name: get()\n"
                         "Description: Seeking an element not found\nDesired Id : x\n")
        + endLine();
    // The loop text has no line feed of its own, so the hyphens of its end line come directly
    // after "Limit Iteration Count: 5; ".
    const QString middleBlock
        = QStringLiteral("Exception Id: 505\nClass name: StaticAlgorithm\nMethod name: search()\n"
                         "Description: Number of iterations is exceeded\n"
                         "Current Iteartion Count: 7; Limit Iteration Count: 5; ")
        + endLine();
    const QString outerBlock = baseLines(523, "Object not linked with any model or class")
        + "Object Id with no parent: p3; ";

    // The causes come before the exception that wraps them, deepest first, and each closes with
    // its end line even when the flag is false. The flag reaches the outermost block alone.
    QCOMPARE(outer.toString(false), innerBlock + middleBlock + outerBlock);
    QCOMPARE(outer.toString(true), innerBlock + middleBlock + outerBlock + endLine());
}

void TestExceptions::defaultException_rendersCode500AndEmptyValues()
{
    const ExceptionSelko exception;
    // Without arguments the code is 500 and all four labels are still printed, each with nothing
    // behind it.
    QCOMPARE(exception.toString(false),
        QStringLiteral("Exception Id: 500\nClass name: \nMethod name: \nDescription: \n"));
    QVERIFY(exception.getParentException().isNull());
    // Compares the class's constant with the separately written rule, so a change in its length or
    // characters shows up here.
    QCOMPARE(ExceptionSelko::EXCEPTION_END_LINE, endLine());
}

void TestExceptions::copies_shareParent()
{
    const ExceptionPtr cause(new PointerIsNull("SelkoClass", "addParameter()"));
    const BadValueFromRule exception("r1", "p7", 1.5, CLS, METHOD, cause);

    const BadValueFromRule copy(exception);
    QScopedPointer<ExceptionSelko> clone(exception.clone());
    // Compares addresses: a copy and a clone both point to the very same cause. Copying an
    // exception therefore does not duplicate the chain, and the cause lives as long as any of them
    // holds it.
    QCOMPARE(copy.getParentException().data(), cause.data());
    QCOMPARE(clone->getParentException().data(), cause.data());
    QCOMPARE(clone->toString(true), exception.toString(true));
    // A cause is printed in full, end line included, at the front of the text.
    QVERIFY(clone->toString(true).startsWith(cause->toString(true)));
}

void TestExceptions::initScriptParameter_isCaughtAsBadValue()
{
    const InitScriptParameterExceptionSelko exception(
        "rel1", "x", QVariant(), "no value", CLS, METHOD);
    try {
        exception.raise();
        QFAIL("raise() returned");
    } catch (const BadValueExceptionSelko &caught) {
        // A handler for bad values also receives this class, but the code remains 504 and not 503,
        // so a handler can still tell the two apart.
        QCOMPARE(caught.getExceptionId(), 504);
        // The invalid value given to the constructor arrives as an invalid value, not as some
        // default.
        QVERIFY(!caught.getValue().isValid());
    }
}

void TestExceptions::fileCantOpen_namesSingleModesOnly_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("word");
    // Modes are given as numbers so that combinations can be rows too. 3 is 1 + 2, read and write,
    // and has a name of its own.
    QTest::newRow("not open") << 0 << "Not Open";
    QTest::newRow("read only") << 1 << "Read Only";
    QTest::newRow("write only") << 2 << "Write Only";
    QTest::newRow("read write") << 3 << "ReadWrite";
    QTest::newRow("append") << 4 << "Append";
    QTest::newRow("truncate") << 8 << "Truncate";
    QTest::newRow("text") << 16 << "Text";
    QTest::newRow("unbuffered") << 32 << "Unbuffered";
    // 18 is 2 + 16, write only and text. Each flag has a word alone, but the combination has none,
    // so the text reads "Undefined" and does not list the parts.
    QTest::newRow("write only text, as model files are written") << 18 << "Undefined";
    // A single flag can be without a word as well, so "Undefined" does not always mean a
    // combination.
    QTest::newRow("new only") << 64 << "Undefined";
}

void TestExceptions::fileCantOpen_namesSingleModesOnly()
{
    QFETCH(int, mode);
    QFETCH(QString, word);
    const QIODevice::OpenMode openMode(mode);
    QCOMPARE(FileCantOpenExceptionSelko::convertOpenModeFlagToQString(openMode), word);
    const FileCantOpenExceptionSelko exception("a.xml", openMode, CLS, METHOD);
    // The mode itself is kept unchanged, so a caller can still get the exact flags where the text
    // says "Undefined".
    QCOMPARE(exception.getFileOpenMode(), openMode);
    // The mode line must be the last one before the end line, whatever word it carries.
    QVERIFY(exception.toString(true).endsWith("File Open Mode: " + word + "\n" + endLine()));
}

void TestExceptions::cantSaveClass_keepsCopyOfReport()
{
    ModelIntegrity report = reportWithTwoMessages();
    const CantSaveClassIntegrityErrors exception(report, CLS, METHOD);
    // Added after the exception was built. If the exception referred to the caller's report
    // instead of holding a copy, it would now count three messages.
    report.addIntegrityMsg(IntegrityMsg(IntegrityMsg::MSG_TYPE_WARNING, 25, {}));

    // clone() is used here without a cast, so it must return a pointer to this class and not to
    // the base class. Otherwise this would not compile.
    QScopedPointer<CantSaveClassIntegrityErrors> clone(exception.clone());
    // The list holds copies of both reports and lives until the loop ends, so the reference stays
    // valid in each round.
    for (const ModelIntegrity &kept :
        { exception.getModelIntegrity(), clone->getModelIntegrity() }) {
        QCOMPARE(kept.getIntegrityMsgs().size(), 2);
        QCOMPARE(kept.getIntegrityMsgs().at(0).getMsgCode(), 1);
        QCOMPARE(kept.getIntegrityMsgs().at(1).getMsgCode(), 19);
        // The error flag has to be copied along with the messages, both into the exception and
        // into its clone.
        QVERIFY(kept.areAnyErrors());
    }
}

// Details that the text leaves out must still reach the caller.
void TestExceptions::getters_returnConstructorArguments()
{
    const CalculationExceptionSelko calculation("rel1", "s", "m", 4, { "a", "b" }, CLS, METHOD);
    QCOMPARE(calculation.getRelationId(), QStringLiteral("rel1"));
    // The kind is not an argument: the class sets it to relation by itself.
    QCOMPARE(calculation.getElementType(), OBJECT_RELATION);
    // The backtrace does not appear in the printed text, so this getter is how a handler gets at
    // it.
    QCOMPARE(calculation.getScriptExceptionBacktrace(), QStringList({ "a", "b" }));
    QCOMPARE(calculation.getScriptExceptionLine(), 4);

    const InitScriptParameterExceptionSelko init("rel1", "x", 1, "d", CLS, METHOD);
    QCOMPARE(init.getRelationId(), QStringLiteral("rel1"));
    QCOMPARE(init.getParameterId(), QStringLiteral("x"));

    const BadValueFromRule fromRule("r1", "p7", 3, CLS, METHOD);
    // Complements the table row for this class, whose text leaves the value out.
    QCOMPARE(fromRule.getValue(), QVariant(3));
    QCOMPARE(fromRule.getRuleId(), QStringLiteral("r1"));

    // Both lists have the same type, so swapping them would compile. Different contents let the
    // two getters reveal it.
    const BadInputParametersTypes input({ "integer" }, { "p1" }, CLS, METHOD);
    QCOMPARE(input.getInputParametersTypes(), QStringList({ "integer" }));
    QCOMPARE(input.getInputParametersIds(), QStringList({ "p1" }));

    const CreateDomElementExceptionSelko create("c1", OBJECT_CONSTRAINT, "t", CLS, METHOD);
    QCOMPARE(create.getElementType(), OBJECT_CONSTRAINT);

    // 2 to the power of 40 has all its low 32 bits at zero, so a getter or field of 32 bits would
    // give 0 here and not merely a smaller count.
    const LoopExceptionSelko loop(Q_INT64_C(1) << 40, 3, CLS, METHOD);
    QCOMPARE(loop.getCurrentIteartionCount(), Q_INT64_C(1) << 40);

    // Two strings side by side in the constructor, expected tag first. Reading both back guards
    // that order.
    const UnexpectedTagName tag("parameter", "rule", CLS, METHOD);
    QCOMPARE(tag.getExpectedTag(), QStringLiteral("parameter"));
    QCOMPARE(tag.getProblemTag(), QStringLiteral("rule"));
}

// Supplies main() for this test program. The class with Q_OBJECT sits in a source file, so the moc
// output is included below it, where the class is already declared.
QTEST_APPLESS_MAIN(TestExceptions)
#include "tst_exceptions.moc"
