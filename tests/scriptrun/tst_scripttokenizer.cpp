#include "../common/AmpleScriptBound.h"

#include "ScriptNumberSort.h"
#include "ScriptRunBound.h"
#include "ScriptTextOutline.h"
#include "ScriptTokenizer.h"

#include <QScriptEngine>
#include <QtTest>

namespace {

using Token = ScriptTokenizer::Token;
using Kind = ScriptTokenizer::Kind;

// A character of a token as a test writes it: line ends and U+FEFF by name, other characters
// beyond printable ASCII by their codes.
QString shown(QChar n_char)
{
    switch (n_char.unicode()) {
    case '\n':
        return QStringLiteral("<LF>");
    case '\r':
        return QStringLiteral("<CR>");
    case 0x2028:
        return QStringLiteral("<LS>");
    case 0x2029:
        return QStringLiteral("<PS>");
    case 0xFEFF:
        return QStringLiteral("<BOM>");
    default:
        break;
    }
    if (n_char.unicode() >= 0x20 && n_char.unicode() < 0x7F) {
        return QString(n_char);
    }
    return QStringLiteral("\\u")
        + QString::number(n_char.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString shown(const QString &n_text)
{
    QString text;
    for (const QChar c : n_text) {
        text += shown(c);
    }
    return text;
}

// The tokens of n_text as a test writes them, one after another: a name as n:NAME (e:NAME when
// written with an escape), its escapes decoded; a number, a text, a regular expression and what
// the engine refuses as #, s:, r: and !: before the text they stand on; a punctuator as the
// tokenizer names it.
// A line ended before a token (outside a comment of the form /* */) stands as | before it, and a
// token starting on another line than the token before ends in @ and its line.
QString tokensOf(const QString &n_text)
{
    ScriptTokenizer tokenizer(n_text);
    QStringList tokens;
    int line = 1;
    for (Token token = tokenizer.next(); token.kind != Kind::End; token = tokenizer.next()) {
        if (token.lineBefore) {
            tokens << QStringLiteral("|");
        }
        const QString written = shown(n_text.mid(token.start, token.end - token.start));
        QString item;
        switch (token.kind) {
        case Kind::Name:
            item
                = (token.escaped ? QStringLiteral("e:") : QStringLiteral("n:")) + shown(token.text);
            break;
        case Kind::Number:
            item = QStringLiteral("#") + written;
            break;
        case Kind::String:
            item = QStringLiteral("s:") + written;
            break;
        case Kind::Pattern:
            item = QStringLiteral("r:") + written;
            break;
        case Kind::Punctuator:
            item = QLatin1String(token.punctuator);
            break;
        case Kind::Invalid:
            item = QStringLiteral("!:") + written;
            break;
        case Kind::End:
            break;
        }
        if (token.line != line) {
            item += QStringLiteral("@%1").arg(token.line);
        }
        line = token.line;
        tokens << item;
    }
    return tokens.join(QLatin1Char(' '));
}

// The lines of n_text on which the outline finds a throw statement, each with the line its
// expression ends on: "2-3 5-5".
QString throwStatementsOf(const QString &n_text)
{
    const ScriptTextOutline outline(n_text, 1);
    QStringList found;
    const int lines = n_text.count(QLatin1Char('\n')) + 1;
    for (int line = 1; line <= lines; ++line) {
        int last = -1;
        if (outline.hasThrowStatementAt(line, &last)) {
            found << QStringLiteral("%1-%2").arg(line).arg(last);
        }
    }
    return found.join(QLatin1Char(' '));
}

// What a sort of numbers by n_comparator does: two arrays sorted, where NaN and -Infinity land
// and whether 3, 1, 2 come in order telling whether the comparator was called; how often it read
// the property x of a number, whose getter counts, and t, whose getter throws; and what it threw.
// The sort stands on the body's second line.
QString sortBody(const QString &n_comparator)
{
    return QStringLiteral(
        "var n = 0, t = 0; Object.defineProperty(Number.prototype, 'x', { get: function () "
        "{ n++; return 1; } }); Object.defineProperty(Number.prototype, 't', { get: "
        "function () { t++; throw new Error('t read'); } }); function order(f, a) { "
        "a.sort(f); return a.join(); }\n"
        "var f = (%1); var r; try { r = order(f, [5, 0, NaN, -Infinity]) + ' | ' + "
        "order(f, [3, 1, 2]); } catch (e) { r = 'threw ' + e; } r + ' x read ' + n + ' t "
        "read ' + t;")
        .arg(n_comparator);
}

// What the engine's own sort of numbers gives for both arrays, no property read.
const QString SORTED_WITHOUT_CALLS = QStringLiteral("0,5,NaN,-Infinity | 1,2,3 x read 0 t read 0");

QString withParentheses(int n_pairs)
{
    return QStringLiteral("function (p, q) { return %1p%2 - q; }")
        .arg(QString(n_pairs, QLatin1Char('(')), QString(n_pairs, QLatin1Char(')')));
}

} // namespace

class TestScriptTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tokensAreTheEnginesReading_data();
    void tokensAreTheEnginesReading();
    void outlineFindsTheStatementsTheEngineRuns_data();
    void outlineFindsTheStatementsTheEngineRuns();
    void comparatorIsRecognisedAsTheBareEngineSortsByIt_data();
    void comparatorIsRecognisedAsTheBareEngineSortsByIt();
};

// Every run here must reach its end, however loaded the machine.
void TestScriptTokenizer::initTestCase()
{
    ScriptRunBound::setBoundMs(AMPLE_SCRIPT_BOUND_MS);
}

void TestScriptTokenizer::tokensAreTheEnginesReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tokens");
    // A number ends where its form does: a dot after it reads a property of it.
    QTest::newRow("numbers followed by a dot")
        << "1..x 0x1.x 1e3.x 1.5.x .5.x 01.x 079.5.x"
        << "#1. . n:x #0x1 . n:x #1e3 . n:x #1.5 . n:x #.5 . n:x #01 . n:x #079.5 . n:x";
    QTest::newRow("numbers in every form the engine reads")
        << "1. .5 1.e3 1e+3 1E-3 0x1F 0X1f 010 08 0779 079.5 00 09e1"
        << "#1. #.5 #1.e3 #1e+3 #1E-3 #0x1F #0X1f #010 #08 #0779 #079.5 #00 #09e1";
    QTest::newRow("an octal number ends before a dot") << "07.5 00.5"
                                                       << "#07 #.5 #00 #.5";
    QTest::newRow("numbers the engine refuses")
        << "3in x; 1e; 1e+; 0x; 0x1g; 07e1; 1\\u0065"
        << "!:3 n:in n:x ; !:1e ; !:1e+ ; !:0x ; !:0x1 n:g ; !:07 n:e1 ; !:1 e:e";
    QTest::newRow("comments of every kind")
        << "a // b\nc /* d\n e */ f <!-- g\nh\n--> i\n  --> j\nk /* l */ --> m"
        << "n:a | n:c@2 n:f@3 | n:h@4 | n:k@7 -- > n:m";
    QTest::newRow("a comment at the start of the text") << "--> a\nb"
                                                        << "| n:b@2";
    QTest::newRow("a comment without its end") << "a /* b"
                                               << "n:a !:";
    QTest::newRow("line ends as the engine counts them")
        << QStringLiteral("a\r\nb\n\rc\r\rd") + QChar(0x2028) + "e" + QChar(0x2029) + "f"
        << "n:a | n:b@2 | n:c@3 | n:d@5 | n:e@6 | n:f@7";
    QTest::newRow("whitespace the engine takes") << QStringLiteral("a") + QChar(0xA0) + "b"
            + QChar(0x3000) + "c\vd\fe\t" + QChar(0x2003) + "f"
                                                 << "n:a n:b n:c n:d n:e n:f";
    QTest::newRow("characters that are no whitespace, nor start a token")
        << QStringLiteral("a") + QChar(0x85) + "b" + QChar(0x200B) + "c # d @ e"
        << "n:a !:\\u0085 n:b !:\\u200B n:c !:# n:d !:@ n:e";
    QTest::newRow("U+FEFF left out wherever it stands") << QStringLiteral("re") + QChar(0xFEFF)
            + "turn 1" + QChar(0xFEFF) + "2 -" + QChar(0xFEFF) + "- '" + QChar(0xFEFF) + "'"
                                                        << "n:return #1<BOM>2 -- s:'<BOM>'";
    QTest::newRow("names with escapes")
        << "\\u0069f i\\u0066 a\\u0030 \\u0030a a\\u002Db \\u0024 \\u0061\\u0062 \\x"
        << "e:if e:if e:a0 !:\\u0030 n:a !:a\\u002D n:b e:$ e:ab !:\\ n:x";
    QTest::newRow("names of letters, marks, digits and connectors")
        << QStringLiteral("%1 %2 x%3 x%4 a%5 %6")
               .arg(QChar(0xAA), QChar(0x2B0), QChar(0x660), QChar(0x203F), QChar(0x301),
                   QChar(0x2163))
        << "n:\\u00AA n:\\u02B0 n:x\\u0660 n:x\\u203F n:a\\u0301 !:\\u2163";
    QTest::newRow("texts with escapes and continued lines")
        << "'a\\'b' \"c\\\"d\" 'e\\\nf' 'g\\\r\nh' 'i\\\n\rj' k"
        << "s:'a\\'b' s:\"c\\\"d\" s:'e\\<LF>f' s:'g\\<CR><LF>h'@2 s:'i\\<LF><CR>j'@3 n:k@4";
    QTest::newRow("a text without its end") << "'a\nb"
                                            << "!:'a | n:b@2";
    QTest::newRow("regular expressions where a slash starts an expression")
        << "x = /a'b/g; y = a / b / c; if (z) /}/.test(s); (w) / 2; return /[/]/; i++ / 2; {} "
           "/x/; a = /throw '/; throw b"
        << "n:x = r:/a'b/g ; n:y = n:a / n:b / n:c ; n:if ( n:z ) r:/}/ . n:test ( n:s ) ; ( "
           "n:w ) / #2 ; n:return r:/[/]/ ; n:i ++ / #2 ; { } r:/x/ ; n:a = r:/throw '/ ; "
           "n:throw n:b";
    QTest::newRow("a regular expression without its end") << "x = /a\nb"
                                                          << "n:x = !:/a | n:b@2";
    QTest::newRow("punctuators, longest first")
        << "a>>>=b>>=c>>>d===e!==f<<=g&&h||i++j--k<!l"
        << "n:a >>>= n:b >>= n:c >>> n:d === n:e !== n:f <<= n:g && n:h || n:i ++ n:j -- n:k < "
           "! n:l";
}

void TestScriptTokenizer::tokensAreTheEnginesReading()
{
    QFETCH(QString, text);
    QFETCH(QString, tokens);
    QCOMPARE(tokensOf(text), tokens);
}

// The outline finds the try and throw statements the engine runs, none in a comment or a
// regular expression, on the lines the engine counts; so a watched run reports each error on
// the line a bare engine reports it.
void TestScriptTokenizer::outlineFindsTheStatementsTheEngineRuns_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("throwStatements");
    QTest::newRow("try and throw in a comment <!--")
        << "try {\n  null.x; <!-- try { } catch (e) { throw 'a' +\n  y = 1;\n} finally {\n"
           "  y = 2;\n}"
        << "";
    QTest::newRow("try and throw after --> at a line's start")
        << "try {\n--> try { throw 'a' +\n  null.x;\n--> } catch (e) { }\n} finally {\n"
           "  y = 2;\n}"
        << "";
    QTest::newRow("regular expression holding a quote before a throw")
        << "if (1) /'/.test(''); throw 'x' +\n  ' here';"
        << "1-2";
    QTest::newRow("regular expression holding throw")
        << "if (y = 1) /throw 'a' +/.test('');\n+ 2; throw 'x' +\n  ' here';"
        << "2-3";
    QTest::newRow("lines ended by \\n\\r") << "y = 1;\n\rthrow 'x' +\n  ' here';"
                                           << "2-3";
    // A line that ends the try block and starts the catch block holds the catch block's
    // statements alone.
    QTest::newRow("catch block starting on the try block's last line")
        << "try {\n  null.x;\n} catch (e) { throw e;\n} finally {\n  y = 1;\n}"
        << "3-3";
}

void TestScriptTokenizer::outlineFindsTheStatementsTheEngineRuns()
{
    QFETCH(QString, body);
    QFETCH(QString, throwStatements);
    QCOMPARE(throwStatementsOf(body), throwStatements);

    QScriptEngine bare;
    bare.evaluate(body);
    QVERIFY(bare.hasUncaughtException());
    QScriptEngine watched;
    bool timedOut = true;
    ScriptRunBound::evaluate(&watched, body, QString(), 1, &timedOut);
    QVERIFY(!timedOut);
    QVERIFY(watched.hasUncaughtException());
    QCOMPARE(watched.uncaughtException().toString(), bare.uncaughtException().toString());
    QCOMPARE(
        ScriptRunBound::uncaughtExceptionLineNumber(&watched), bare.uncaughtExceptionLineNumber());
}

// Each form of a comparator beside what a bare engine does with it: sorts numbers without
// calling it, or calls it. The program reads the text the engine's Function.prototype.toString
// gives of it and tells the same; a watched run then sorts, reads and throws as the bare engine.
// Where the program does not read a comparator as the plain difference, it calls it, also where a
// bare engine sorts without calls, as the docs say.
void TestScriptTokenizer::comparatorIsRecognisedAsTheBareEngineSortsByIt_data()
{
    QTest::addColumn<QString>("comparator");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<bool>("bareSortsWithoutCalls");
    const auto recognised = [](const char *n_name, const QString &n_comparator) {
        QTest::newRow(n_name) << n_comparator << true << true;
    };
    const auto called = [](const char *n_name, const QString &n_comparator) {
        QTest::newRow(n_name) << n_comparator << false << false;
    };
    const auto calledHereOnly = [](const char *n_name, const QString &n_statement) {
        QTest::newRow(n_name) << QStringLiteral("function (p, q) { %1 }").arg(n_statement)
                              << false << true;
    };
    recognised("plain difference", "function (p, q) { return p - q; }");
    recognised("named, in parentheses", "function cmp(a, b) { return (a - b) }");
    recognised("comments before the body and a line end in the difference",
        "function (a, b) /* c */ { // d\n return a\n - b; }");
    recognised("made by new Function", "new Function('p', 'q', 'return ((p) - q);')");
    recognised(
        "made by new Function after a number", "new Function('p', 'q', '1;\\n return p - q;;')");
    recognised("a comment after it", "function (a, b) { return a - b; } /* after */");
    recognised("semicolons after it", "function (p, q) { return p - q;; }");
    recognised("an empty statement before it", "function (p, q) { ; return p - q; }");
    recognised("use strict", "function (p, q) { 'use strict'; return p - q; }");
    recognised("use strict ended by a line", "function (p, q) { \"use strict\"\n return p - q; }");
    recognised("literals, debugger and the parameters before it",
        "function (p, q) { 1; debugger; null; true; 0x1e; .5e+3; (p); q; return p - q; }");
    recognised("debugger ended by a line", "function (p, q) { debugger\n return p - q; }");
    recognised("debugger ended by a line before parentheses",
        "function (p, q) { debugger\n(p); return p - q; }");
    recognised("comments <!-- and -->",
        "function (p, q) {\n<!-- a comment\n--> another\n return p <!-- more\n - q; }");
    recognised("U+FEFF among it",
        QStringLiteral("function (p, q) { return") + QChar(0xFEFF) + " p -" + QChar(0xFEFF)
            + " q; }");
    recognised("U+FEFF in a keyword",
        QStringLiteral("function (p, q) { ret") + QChar(0xFEFF) + "urn p - q; }");
    recognised("escaped names", "function (\\u0070, q) { return p - \\u0071; }");
    recognised("a mark in a name",
        QStringLiteral("function (p%1, q) { return p%1 - q; }").arg(QChar(0x301)));
    recognised("first parameter named eval", "function (eval, q) { return eval - q; }");
    recognised("second parameter named eval", "function (p, eval) { return p - eval; }");
    recognised("a plus before the first", "function (p, q) { return +p - q; }");
    recognised("a plus before the second", "function (p, q) { return p - +q; }");
    recognised("pluses in parentheses", "function (p, q) { return (+p) - (+q); }");
    recognised("a plus before parentheses", "function (p, q) { return (+(p) - q); }");
    recognised("parentheses around all and each", "function (p, q) { return ((((p) - ((q))))); }");
    recognised("lines ended in the difference", "function (p, q) { return p\n - q\n }");
    recognised("negated numbers before it",
        "function (p, q) { -1; -(1); (-1); - -1; -(-(0x10)); -1.5e3; -.5\n return p - q; }");
    recognised("a comment /* */ with a line end after return",
        "function (p, q) { return /* a\n */ p - q; }");
    recognised("a parameter named true, and the literal true",
        "function (p, \\u0074rue) { true; return p - \\u0074rue; }");
    recognised("30 pairs of parentheses", withParentheses(30));
    recognised("31 pairs of parentheses", withParentheses(31));
    recognised("1000 pairs of parentheses", withParentheses(1000));

    called("in a block", "function (p, q) { { return p - q; } }");
    called("under a label", "function (p, q) { l: return p - q; }");
    called("a variable", "function (p, q) { var r; return p - q; }");
    called("the other difference", "function (p, q) { return q - p; }");
    called("three parameters", "function (p, q, r) { return p - q; }");
    called("one parameter twice", "function (a, a) { return a - a; }");
    called("a line end after return", "function (a, b) { return\n a - b; }");
    called("a comment // after return", "function (p, q) { return // a\n p - q; }");
    called("a sum after the difference", "function (a, b) { return a - b + 0; }");
    called("two pluses", "function (p, q) { return + +p - q; }");
    called("a minus before the second", "function (p, q) { return p - -q; }");
    called("a statement after return", "function (p, q) { return p - q; 1; }");
    called("undefined", "function (p, q) { undefined; return p - q; }");
    called("this", "function (p, q) { this; return p - q; }");
    called("a sum of texts", "function (p, q) { 'a' + 'b'; return p - q; }");
    called("a sum over lines", "function (p, q) { p\n+q\n return p - q; }");
    called("a parameter named arguments", "function (arguments, q) { return arguments - q; }");
    called("an if statement", "function (p, q) { if (0) {} return p - q; }");
    called("a number made by a plus", "function (p, q) { +1; return p - q; }");
    called("a text negated", "function (p, q) { -'s'; return p - q; }");
    called("true negated", "function (p, q) { -true; return p - q; }");
    called("a parameter negated", "function (p, q) { -p; return p - q; }");
    // A number followed by a dot reads a property of it.
    called("1..x", "function (p, q) { 1..x; return p - q; }");
    called("0x1.x", "function (p, q) { 0x1.x; return p - q; }");
    called("1e3.x", "function (p, q) { 1e3.x; return p - q; }");
    called("(1.5.x)", "function (p, q) { (1.5.x); return p - q; }");
    called("a getter that throws", "function (p, q) { 1..t; return p - q; }");
    // The engine writes a parameter's name decoded: in the body, the keyword is no parameter.
    called("a parameter named this, and this", "function (t\\u0068is, q) { return this - q; }");
    // The engine reads this as the object a function is called on, even where it is escaped.
    called("a parameter named this, escaped in the body",
        "function (t\\u0068is, q) { return t\\u0068is - q; }");
    called("a parameter named true, and true", "function (p, \\u0074rue) { return p - true; }");

    calledHereOnly("an object in parentheses", "({}); return p - q;");
    calledHereOnly("void of an object", "void {}; return p - q;");
    calledHereOnly("an empty block", "{} return p - q;");
    calledHereOnly("a block of a number", "{ 1; } return p - q;");
    calledHereOnly("a number under a label", "a: 1; return p - q;");
    calledHereOnly("an empty block under a label", "a: { } return p - q;");
    calledHereOnly("a parameter assigned itself", "p = p; return p - q;");
    calledHereOnly("a parameter assigned a comma expression", "q = (1, q); return p - q;");
    calledHereOnly("void of a text", "void \"s\"; return p - q;");
    calledHereOnly("a comma expression of literals", "(\"s\", 1); return p - q;");
    calledHereOnly("a regular expression", "/a/; return p - q;");
    calledHereOnly("this written with an escape", "t\\u0068is; return p - q;");
    calledHereOnly("a difference of numbers", "-1 - 2; return p - q;");
    calledHereOnly("a product of numbers", "1 * 2; return p - q;");
    calledHereOnly("a number inverted", "~1; return p - q;");
    calledHereOnly("void 0", "void 0; return p - q;");
    calledHereOnly("typeof a parameter", "typeof p; return p - q;");
    calledHereOnly("a number continued on the next line", "1\n- -2; return p - q;");
    calledHereOnly("a comma expression returned", "return 1, p - q;");
    calledHereOnly("a comma expression as the first", "return (q, p) - q;");
    calledHereOnly("an assignment as the first", "return (p = p) - q;");
    calledHereOnly("each multiplied by one", "return p * 1 - q * 1;");
}

void TestScriptTokenizer::comparatorIsRecognisedAsTheBareEngineSortsByIt()
{
    QFETCH(QString, comparator);
    QFETCH(bool, recognised);
    QFETCH(bool, bareSortsWithoutCalls);
    const QString body = sortBody(comparator);

    QScriptEngine bare;
    const QString bareOutcome = bare.evaluate(body).toString();
    QVERIFY2(!bare.hasUncaughtException(), qPrintable(bareOutcome));
    QCOMPARE(bareOutcome == SORTED_WITHOUT_CALLS, bareSortsWithoutCalls);

    const QString text = bare.evaluate(QStringLiteral("String(f)")).toString();
    QCOMPARE(ScriptNumberSort::isPlainDifferenceText(text), recognised);

    QScriptEngine watched;
    ScriptRunBound::watchFromTheStart(&watched);
    ScriptRunBound::Run run(&watched);
    const QString watchedOutcome = run.evaluate(body).toString();
    QVERIFY(!run.isStopped());
    if (recognised == bareSortsWithoutCalls) {
        QCOMPARE(watchedOutcome, bareOutcome);
    } else {
        // Called as a bare engine calls a comparator it does not tell.
        QScriptEngine calling;
        QCOMPARE(watchedOutcome,
            calling.evaluate(sortBody("function (p, q) { var r; return p - q; }")).toString());
        QVERIFY(watchedOutcome != SORTED_WITHOUT_CALLS);
    }
}

QTEST_GUILESS_MAIN(TestScriptTokenizer)
#include "tst_scripttokenizer.moc"
