/*
 * Turns typed formula text into lists of variable names and a verdict. Each of the three relation
 * checks first scans the text, collecting names and refusing forbidden content, then runs it on a
 * script engine; the clause and constraint checks also put together the text to keep. Scans and
 * runs report through m_flag as well as through their return values, and a run does nothing once
 * the flag has fallen. The variable lists are shared by all parts of one check, so the order in
 * which the parts are scanned matters.
 */
#include "cl_mathFormulaParser.h"

#include "Errors/ErrorDictionary.h"
#include "LunorLogging.h"
#include "ScriptRunBound.h"
#include "ScriptValueText.h"
#include "UserMessageBox.h"

#include <QDebug>
#include <QRegularExpression>
#include <QScriptEngine>

#include <algorithm>

namespace {

// Letters of every script pass, which is why Cyrillic needs its own test. A point does not pass,
// so "2.5" is scanned as the two tokens 2 and 5.
bool isWordCharacter(QChar n_char)
{
    return n_char.isLetterOrNumber() || n_char.isMark() || n_char == QLatin1Char('_');
}

// Only а to я and А to Я: ё and Ё pass as letters of a name.
bool containsCyrillic(const QString &n_text)
{
    for (const QChar c : n_text) {
        const ushort code = c.unicode();
        if (code >= 0x0410 && code <= 0x044F)
            return true;
    }
    return false;
}

// Drops the quote characters and every second stretch between them, starting with the
// first quoted one; whatever follows the last quote stays, even inside an unclosed string.
QString withoutQuotedText(const QString &n_text, QChar n_quote)
{
    // Empty stretches must be kept: the parity of the index tells quoted from unquoted text, and
    // dropping one would swap the two from there on.
    const QStringList stretches = n_text.split(n_quote, Qt::KeepEmptyParts);
    QString kept;
    for (int i = 0; i < stretches.size(); ++i) {
        // For x + "ab" + y the stretches are 0, 1 and 2, and stretch 1 is dropped. For the
        // unclosed x + "ab there are two, and stretch 1 stays because it is the last.
        if (i % 2 == 0 || i == stretches.size() - 1)
            kept += stretches.at(i);
    }
    return kept;
}

QString withoutAnyQuotedText(const QString &n_text)
{
    // Double quotes go first, so an apostrophe inside a double-quoted string is gone before single
    // quotes are paired.
    return withoutQuotedText(withoutQuotedText(n_text, QLatin1Char('"')), QLatin1Char('\''));
}

// A comma outside every bracket is the script's comma operator: "x * 2,5" would mean
// "(x * 2), 5". Commas between the arguments of a call or the items of a list stay allowed.
bool hasTopLevelComma(const QString &n_scanText)
{
    // In "pow(x, 2)" the comma is met at depth 1 and passes. A stray closing bracket takes the
    // depth below zero, and a comma after it still counts as outside.
    int depth = 0;
    for (const QChar c : n_scanText) {
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (c == QLatin1Char(',') && depth <= 0)
            return true;
    }
    return false;
}

const QRegularExpression &comparisonPattern()
{
    // The two-character operators stand before > and < because the first alternative that fits
    // wins. A lone = does not match, so "x = 1" holds no comparison.
    static const QRegularExpression pattern(QStringLiteral(">=|<=|==|!=|>|<"));
    return pattern;
}

const QRegularExpression &logicalPattern()
{
    static const QRegularExpression pattern(QStringLiteral("&&|\\|\\|"));
    return pattern;
}

} // namespace

cl_mathFormulaParser::cl_mathFormulaParser(QObject *parent)
    : QObject(parent)
{
    // Words the scan must not take for variables; the comparison is case-sensitive.
    m_reservedWords = { "sqrt", "round", "abs", "sin", "cos", "tan", "asin", "acos", "atan", "exp",
        "log", "lg", "ln", "if", "then", "else", "and", "or", "Math", "math", "Pi", "PI", "pow" };
    // Searched for as substrings, so < also refuses <= and = also refuses == and !=.
    m_forbiddenOperators = { "||", "<", ">", "=" };
    m_flag = true;
    m_errorBeginKey = ErrorDictionary::Instance()->getSelkoIDEBeginKey();
}

bool cl_mathFormulaParser::getFlagState() const
{
    return m_flag;
}

QList<QString> cl_mathFormulaParser::getInputVariables() const
{
    return m_inputVariables;
}

QList<QString> cl_mathFormulaParser::getOutputVariables() const
{
    return m_outputVariables;
}

// Stays empty for a plain formula. For the other two forms it is filled once the assembled script
// has run without error, so read it only after the check has returned true.
QString cl_mathFormulaParser::getWholeString() const
{
    return m_wholeString;
}

QString cl_mathFormulaParser::errorText(int n_offset) const
{
    return ErrorDictionary::Instance()->getTextById(m_errorBeginKey + n_offset);
}

void cl_mathFormulaParser::showMessage(const QString &n_text) const
{
    UserMessageBox::show(
        nullptr, QMessageBox::Information, errorText(m_titleKey), n_text, QMessageBox::Ok);
}

// An empty or malformed name returns false with neither a box nor a change of the flag;
// simpleFormulaFirstStep does both for it.
bool cl_mathFormulaParser::analyzeLeftPart(QString *n_leftPart)
{
    const QString name = n_leftPart->trimmed();
    if (containsCyrillic(name)) {
        showMessage(errorText(m_latinOnlyKey));
        m_flag = false;
        return false;
    }
    // The test for emptiness is needed because all_of is true for an empty range. A space inside
    // the name, as in "a b", fails here.
    if (name.isEmpty() || !std::all_of(name.cbegin(), name.cend(), isWordCharacter))
        return false;
    // Both branches of a clause usually assign the same output, which must be listed once.
    if (!m_outputVariables.contains(name))
        m_outputVariables.append(name);
    return true;
}

// Scans an expression for variables. Operators are refused in the right side of an assignment and
// allowed in the pieces of a condition. Every refusal here clears m_flag, so callers may ignore
// the result.
bool cl_mathFormulaParser::analyzeRightPart(QString *n_text, bool n_operatorsAllowed)
{
    const QString scanText = withoutAnyQuotedText(n_text->trimmed());

    if (!n_operatorsAllowed) {
        for (const QString &op : qAsConst(m_forbiddenOperators)) {
            if (n_text->contains(op)) {
                showMessage(errorText(m_forbiddenSymbolKey) + QLatin1Char(' ') + op);
                m_flag = false;
                return false;
            }
        }
    }

    if (containsCyrillic(scanText)) {
        showMessage(errorText(m_latinOnlyKey));
        m_flag = false;
        return false;
    }

    // Walks the text token by token: "2*x1 + sqrt(y)" gives 2, x1, sqrt and y, of which x1 and y
    // become inputs.
    int position = 0;
    while (position < scanText.size()) {
        if (!isWordCharacter(scanText.at(position))) {
            ++position;
            continue;
        }
        const int start = position;
        while (position < scanText.size() && isWordCharacter(scanText.at(position)))
            ++position;
        const QString token = scanText.mid(start, position - start);
        if (!token.at(0).isDigit()) {
            if (!m_reservedWords.contains(token) && !m_inputVariables.contains(token))
                m_inputVariables.append(token);
            continue;
        }
        // A token that starts with a digit must be a whole number within int: "2x", "1e5" and
        // "3000000000" are all refused.
        bool isInteger = false;
        token.toInt(&isInteger, 10);
        if (!isInteger) {
            showMessage(errorText(m_forbiddenSymbolKey) + QLatin1Char(' ') + token);
            m_flag = false;
            return false;
        }
    }
    // Tested after every other refusal of the same text, so that those keep their boxes.
    if (!n_operatorsAllowed && hasTopLevelComma(scanText)) {
        refuseComma();
        return false;
    }
    return true;
}

void cl_mathFormulaParser::refuseComma()
{
    showMessage(errorText(m_forbiddenSymbolKey) + QLatin1Char(' ') + QLatin1Char(','));
    m_flag = false;
}

bool cl_mathFormulaParser::simpleFormulaFirstStep(QString n_text)
{
    m_splitText = n_text;
    // The first = divides the text. In "y = a == b" the right side is "a == b", which is then
    // refused for its =.
    const int equalsAt = n_text.indexOf(QLatin1Char('='));
    if (equalsAt < 0)
        return m_flag;

    QString leftPart = n_text.left(equalsAt);
    if (!analyzeLeftPart(&leftPart)) {
        m_flag = false;
        showMessage(errorText(m_leftPartKey) + QLatin1Char(' ') + n_text + QStringLiteral(". ")
            + errorText(m_leftPartDetailKey));
        return false;
    }
    QString rightPart = n_text.mid(equalsAt + 1);
    analyzeRightPart(&rightPart, false);
    return m_flag;
}

// Returns at once after an earlier refusal, so callers can chain several runs without checking
// each one, and a failed run is not followed by boxes from the later ones.
bool cl_mathFormulaParser::simpleFormulaSecondStep(QString n_text)
{
    if (!m_flag)
        return false;

    // A new engine for each run keeps values assigned by one text from reaching the next. The
    // variables are defined so that reading them does not throw a reference error.
    QScriptEngine engine;
    QScriptValue global = engine.globalObject();
    for (const QString &name : qAsConst(m_inputVariables))
        global.setProperty(name, QScriptValue(1));
    for (const QString &name : qAsConst(m_outputVariables))
        global.setProperty(name, QScriptValue(1));

    // The text of a thrown object is its own script code, under the same bound as the run;
    // every box waits until the run is over.
    bool timedOut = false;
    bool threw = false;
    int line = -1;
    QString exceptionText;
    {
        ScriptRunBound::Run run(&engine);
        run.evaluate(n_text);
        if (!run.isStopped() && engine.hasUncaughtException()) {
            threw = true;
            const QScriptValue exception = engine.uncaughtException();
            line = ScriptRunBound::uncaughtExceptionLineNumber(&engine);
            // Clearing discards the exception state, so the exception and its line are fetched
            // before it.
            engine.clearExceptions();
            run.runNativeWork([&]() { exceptionText = ScriptValueText::errorMessage(exception); });
        }
        run.stopIfLate();
        timedOut = run.timedOut();
        if (run.isStopped() && !timedOut) {
            // The memory ran out: told as an error of the formula.
            threw = true;
            exceptionText = run.stopMessage();
        }
    }

    // A syntax error also makes the run throw. Reporting it ahead of the exception gives the box
    // that shows the offending character.
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(n_text);
    if (!syntax.errorMessage().isEmpty()) {
        // Columns count from 1: column 5 is index 4. A column beyond the text, as for an
        // unfinished expression, leaves the value empty.
        const int at = syntax.errorColumnNumber() - 1;
        const QString value = at >= 0 && at < n_text.size() ? QString(n_text.at(at)) : QString();
        showMessage(tr("Error:") + QLatin1Char(' ') + syntax.errorMessage() + QStringLiteral("; ")
            + QLatin1Char('\n') + tr("Value:") + QLatin1Char(' ') + value);
        m_flag = false;
        return false;
    }
    // Comes before the exception test because both can be set when the limit passes after the
    // throw; only the limit is then told.
    if (timedOut) {
        qCDebug(lcFormulas) << "evaluation stopped at the time limit";
        showMessage(errorText(m_timeLimitKey));
        m_flag = false;
        return false;
    }
    if (threw) {
        qCDebug(lcFormulas) << "uncaught exception at line" << line << ":" << exceptionText;
        showMessage(exceptionText + QLatin1Char(' ') + tr("in") + QLatin1Char(' ') + n_text);
        m_flag = false;
        return false;
    }
    qCDebug(lcFormulas) << "good";
    return m_flag;
}

bool cl_mathFormulaParser::simpleFormulaRelation(QString n_formula)
{
    m_formula = n_formula;
    if (simpleFormulaFirstStep(n_formula))
        simpleFormulaSecondStep(n_formula);

    // Reached even after a refusal above. "y = 2" ends here, having no input.
    if (m_inputVariables.isEmpty()) {
        m_flag = false;
        showMessage(errorText(ErrorDictionary::ERROR_IDE_NO_INPUTS));
        return false;
    }
    if (m_outputVariables.isEmpty()) {
        m_flag = false;
        showMessage(errorText(ErrorDictionary::ERROR_IDE_NO_OUTPUTS));
        return false;
    }
    // Refuses a formula that reads its own output, such as "x = x + 1".
    for (const QString &input : qAsConst(m_inputVariables)) {
        if (m_outputVariables.contains(input)) {
            m_flag = false;
            showMessage(errorText(m_overlapKey));
            return false;
        }
    }
    return m_flag;
}

// Scans one clause between its comparisons. "x > 2" is cut at 2 into "x " and "> 2"; the operator
// leading the second piece does no harm, as the scan skips it. Returns false if no comparison is
// found, or if the only one stands at position 0.
bool cl_mathFormulaParser::IfAndOrPartsParser(QString n_clause)
{
    int previous = 0;
    int last = -1;
    QRegularExpressionMatchIterator matches = comparisonPattern().globalMatch(n_clause);
    while (matches.hasNext()) {
        const int at = matches.next().capturedStart();
        QString piece = n_clause.mid(previous, at - previous);
        analyzeRightPart(&piece, true);
        previous = at;
        last = at;
    }
    QString rest = n_clause.mid(previous);
    analyzeRightPart(&rest, true);

    if (last > 0) {
        // A copy of all inputs found so far. It holds just the condition's variables because the
        // condition is scanned before any branch.
        m_ifVariables = m_inputVariables;
        return true;
    }
    return false;
}

// False means that some clause lacks a comparison. Other refusals show only in m_flag, so callers
// have to look at both.
bool cl_mathFormulaParser::IfFormulaParse(QString n_condition)
{
    QList<int> cuts;
    QRegularExpressionMatchIterator matches = logicalPattern().globalMatch(n_condition);
    while (matches.hasNext())
        cuts.append(matches.next().capturedStart());

    bool result = true;
    if (cuts.isEmpty()) {
        result = IfAndOrPartsParser(n_condition);
    } else {
        // "x > 1 && y < 3" has its && at 6 and gets the cuts 0, 6 and 14, which give "x > 1 " and
        // "&& y < 3".
        cuts.prepend(0);
        cuts.append(n_condition.size());
        for (int i = 0; i + 1 < cuts.size(); ++i) {
            // Each clause needs its own comparison, so "x > 1 && y" fails. The loop goes on after
            // a failure.
            if (!IfAndOrPartsParser(n_condition.mid(cuts.at(i), cuts.at(i + 1) - cuts.at(i))))
                result = false;
        }
    }
    if (!result)
        m_flag = false;
    // The clauses are cut at their comparisons, which may stand inside a call: the comma
    // test needs the condition whole. A condition without a comparison keeps its own box.
    else if (m_flag && hasTopLevelComma(withoutAnyQuotedText(n_condition)))
        refuseComma();
    return result;
}

bool cl_mathFormulaParser::IfThenElseRelation(
    QString n_condition, QString n_thenPart, QString n_elsePart)
{
    if (!IfFormulaParse(n_condition)) {
        m_flag = false;
        showMessage(errorText(m_noComparisonKey));
        return false;
    }
    // A refusal inside the condition has been shown: the branches are not checked after it.
    if (!m_flag)
        return false;
    // A refused then-part ends the check before the else-part is scanned.
    if (!simpleFormulaFirstStep(n_thenPart) || !simpleFormulaFirstStep(n_elsePart))
        return false;
    // Catches a condition such as "2 > 1", which has a comparison but no variable.
    if (m_ifVariables.isEmpty()) {
        m_flag = false;
        showMessage(errorText(ErrorDictionary::ERROR_IDE_NO_INPUTS));
        return false;
    }
    for (const QString &output : qAsConst(m_outputVariables)) {
        if (m_ifVariables.contains(output)) {
            m_flag = false;
            showMessage(errorText(m_outputInIfKey));
            return false;
        }
    }

    // Each part runs alone first, so an error box quotes just the part at fault. After a failure
    // the remaining runs, that of the whole text included, return at once.
    simpleFormulaSecondStep(n_thenPart);
    simpleFormulaSecondStep(n_elsePart);
    simpleFormulaSecondStep(n_condition);

    // "x > 1", "y = 2" and "y = 3" become "if (x > 1) {y = 2;} else {y = 3;}".
    const QString whole = QStringLiteral("if (") + n_condition + QStringLiteral(") {") + n_thenPart
        + QStringLiteral(";} else {") + n_elsePart + QStringLiteral(";}");
    if (simpleFormulaSecondStep(whole))
        m_wholeString = whole;
    return m_flag;
}

bool cl_mathFormulaParser::constraintRelation(QString n_condition)
{
    if (!IfFormulaParse(n_condition)) {
        m_flag = false;
        showMessage(errorText(m_noComparisonKey));
        return false;
    }
    if (!m_flag)
        return false;
    simpleFormulaSecondStep(n_condition);

    // The stored script gives its verdict through the variable flag, which is not entered in the
    // output list.
    const QString whole = QStringLiteral("if (") + n_condition
        + QStringLiteral(") {flag = true;} else {flag = false;}");
    if (simpleFormulaSecondStep(whole))
        m_wholeString = whole;

    // Tested after the runs, so for "2 > 1" the whole text is already set although the check
    // returns false.
    if (m_ifVariables.isEmpty()) {
        m_flag = false;
        showMessage(errorText(ErrorDictionary::ERROR_IDE_NO_INPUTS));
    }
    return m_flag;
}
