// Recognises a comparator of numbers by its text, and hands its sort to the engine's own.
#include "ScriptNumberSort.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptDefinedIndexes.h"
#include "ScriptEngineAgent.h"
#include "ScriptTokenizer.h"

#include <QScriptEngine>
#include <QVector>

namespace {

using Token = ScriptTokenizer::Token;
using Kind = ScriptTokenizer::Kind;

// The tokens of a function's text, each looked at before it is taken.
class FunctionReading
{
public:
    explicit FunctionReading(const QString &n_text)
        : m_tokenizer(n_text)
        , m_next(m_tokenizer.next())
    {
    }

    const Token &peek() const { return m_next; }

    Token next()
    {
        Token token = std::move(m_next);
        m_next = m_tokenizer.next();
        return token;
    }

private:
    ScriptTokenizer m_tokenizer;
    Token m_next;
};

// Whether the statement starting at n_first compiles to nothing: a literal or a parameter's
// name, in parentheses or not, a number negated any number of times, which the engine folds
// into a number, or debugger. Reads it to its end: its semicolon, or a line ended before a token
// that cannot go on with it.
bool skipsStatementOfNothing(FunctionReading *n_reading, const Token &n_first,
    const QString &n_firstName, const QString &n_secondName)
{
    int open = 0;
    bool negated = false;
    Token token = n_first;
    while (token.is("(") || token.is("-")) {
        open += int(token.is("("));
        negated = negated || token.is("-");
        token = n_reading->next();
    }
    if (negated && token.kind != Kind::Number) {
        return false;
    }
    const bool isNothing = token.kind == Kind::Number || token.kind == Kind::String
        || token.isKeyword("true") || token.isKeyword("false") || token.isKeyword("null")
        || (open == 0 && token.isKeyword("debugger")) || token.refersTo(n_firstName)
        || token.refersTo(n_secondName);
    if (!isNothing) {
        return false;
    }
    for (; open > 0; --open) {
        if (!n_reading->next().is(")")) {
            return false;
        }
    }
    const Token &after = n_reading->peek();
    if (after.is(";")) {
        n_reading->next();
        return true;
    }
    // A line ends the statement where what follows cannot go on with it: anything after
    // debugger; after an expression, a name (but in and instanceof), a number or a text. After
    // any other token the statement is not taken.
    return after.lineBefore
        && (token.isKeyword("debugger")
            || (after.kind == Kind::Name && !after.isKeyword("in")
                && !after.isKeyword("instanceof"))
            || after.kind == Kind::Number || after.kind == Kind::String);
}

// Whether n_tokens hold the difference of n_first and n_second, as the engine compiles it: in
// any number of parentheses, each name in parentheses of its own or not, made a number by a
// unary + at most once, inside or outside them. Read in one pass, however deep the parentheses.
bool isDifference(const QVector<Token> &n_tokens, const QString &n_first, const QString &n_second)
{
    int at = 0;
    const auto count = [&](const char *n_punctuator) {
        int counted = 0;
        for (; at < n_tokens.size() && n_tokens.at(at).is(n_punctuator); ++at) {
            ++counted;
        }
        return counted;
    };
    // The parentheses opened after the operand's +, which close before those opened before it.
    const auto plusAndParentheses = [&]() {
        if (at < n_tokens.size() && n_tokens.at(at).is("+")) {
            ++at;
            return count("(");
        }
        return 0;
    };
    const auto name = [&](const QString &n_name) {
        return at < n_tokens.size() && n_tokens.at(at++).refersTo(n_name);
    };
    const int opened = count("(");
    const int openedAfterPlus = plusAndParentheses();
    if (!name(n_first)) {
        return false;
    }
    // Of the parentheses opened before the first name, those closed after it hold it alone,
    // and the others the whole difference.
    const int aroundFirst = count(")") - openedAfterPlus;
    if (aroundFirst < 0 || aroundFirst > opened || at == n_tokens.size()
        || !n_tokens.at(at++).is("-")) {
        return false;
    }
    int aroundSecond = count("(");
    aroundSecond += plusAndParentheses();
    return name(n_second) && count(")") == aroundSecond + opened - aroundFirst
        && at == n_tokens.size();
}

// Whether the body, after its opening brace, returns the difference of the two names and does
// nothing else.
bool returnsDifference(FunctionReading *n_reading, const QString &n_first, const QString &n_second)
{
    Token token = n_reading->next();
    while (!token.isKeyword("return")) {
        if (!token.is(";") && !skipsStatementOfNothing(n_reading, token, n_first, n_second)) {
            return false;
        }
        token = n_reading->next();
    }
    // A line ended right after return ends the statement there.
    if (n_reading->peek().lineBefore) {
        return false;
    }
    QVector<Token> expression;
    for (token = n_reading->next(); !token.is(";") && !token.is("}"); token = n_reading->next()) {
        if (token.kind != Kind::Name && !token.is("(") && !token.is(")") && !token.is("-")
            && !token.is("+")) {
            return false;
        }
        expression.append(std::move(token));
    }
    if (!isDifference(expression, n_first, n_second)) {
        return false;
    }
    while (token.is(";")) {
        token = n_reading->next();
    }
    return token.is("}") && n_reading->next().kind == Kind::End;
}

bool isParameterName(const Token &n_token)
{
    return n_token.kind == Kind::Name && n_token.text != QLatin1String("arguments");
}

// The longest array whose items the engine holds in its storage alone: it keeps an item of a
// higher index apart, where a script wrote it far from the others.
const quint32 LONGEST_STORED_ARRAY = 10000;

// Whether the engine would call the comparator for n_array and finds it packed: its first item is
// no number, and every slot below its length holds an item of its own that is not undefined, in
// the engine's storage. Before it calls a comparator, the engine's sort of numbers packs the array
// (holes go, undefined moves to the end, items held apart move in); a packed array it leaves as
// it is, so that its sort by calls is the one it would have begun with. Every slot is read as the
// engine holds it, without running script code. A property a script defined on an index through
// a function (which the join guard notes) may stand beside the array's own items, where that sort
// does not look, and an accessor tells its item to no read: where either may be, nothing is told.
bool isPackedWithNoNumberFirst(const QScriptValue &n_array)
{
    if (ScriptDefinedIndexes::mayHold(n_array.engine())) {
        return false;
    }
    const quint32 length = n_array.property(QStringLiteral("length")).toUInt32();
    if (length == 0 || length > LONGEST_STORED_ARRAY) {
        return false;
    }
    const QScriptValue::PropertyFlags flags
        = n_array.propertyFlags(QStringLiteral("0"), QScriptValue::ResolveLocal);
    if (flags & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter)) {
        return false;
    }
    const QScriptValue first = n_array.property(0, QScriptValue::ResolveLocal);
    if (!first.isValid() || first.isUndefined() || first.isNumber()) {
        return false;
    }
    for (quint32 i = 1; i < length; ++i) {
        const QScriptValue item = n_array.property(i, QScriptValue::ResolveLocal);
        if (!item.isValid() || item.isUndefined()) {
            return false;
        }
    }
    return true;
}

} // namespace

QScriptValue ScriptNumberSort::engineComparatorOf(const QScriptValue &n_engineSort)
{
    QScriptEngine *engine = n_engineSort.engine();
    const QScriptValue comparator
        = engine->evaluate(QStringLiteral("(function (v1, v2) { return v1 - v2; })"));
    // Two numbers the engine sorts without calling it, if it recognises it at all.
    QScriptValue numbers = engine->newArray(2);
    numbers.setProperty(0, 2);
    numbers.setProperty(1, 1);
    const ScriptEngineAgent::CallRefusal refusal(engine);
    QScriptValue(n_engineSort).call(numbers, QScriptValueList() << comparator);
    if (refusal.refused() || engine->hasUncaughtException()) {
        engine->clearExceptions();
        return QScriptValue();
    }
    return comparator;
}

bool ScriptNumberSort::isPlainDifference(
    const QScriptValue &n_comparator, const QScriptValue &n_functionText)
{
    if (!n_comparator.isFunction()) {
        return false;
    }
    QScriptEngine *engine = n_comparator.engine();
    const QScriptValue text = QScriptValue(n_functionText).call(n_comparator);
    if (engine->hasUncaughtException()) {
        engine->clearExceptions();
        return false;
    }
    return isPlainDifferenceText(text.toString());
}

bool ScriptNumberSort::isPlainDifferenceText(const QString &n_text)
{
    // function NAME(first, second) { ... return first - second; }, as the engine writes it: the
    // parameters' names decoded, which may then be reserved words, and the body as it was
    // written, a semicolon put after its last statement where it had none.
    FunctionReading reading(n_text);
    if (!reading.next().isKeyword("function")) {
        return false;
    }
    Token token = reading.next();
    if (token.kind == Kind::Name) {
        token = reading.next();
    }
    const Token first = reading.next();
    const Token comma = reading.next();
    const Token second = reading.next();
    return token.is("(") && isParameterName(first) && comma.is(",") && isParameterName(second)
        && first.text != second.text && reading.next().is(")") && reading.next().is("{")
        && returnsDifference(&reading, first.text, second.text);
}

ScriptNumberSort::Outcome ScriptNumberSort::sort(const QScriptValue &n_array,
    const QScriptValue &n_engineSort, const QScriptValue &n_engineComparator,
    QScriptValue *n_result)
{
    QScriptEngine *engine = n_array.engine();
    if (ScriptBuiltinReplacement::stopsRunIfOver(engine)) {
        return Outcome::Stopped;
    }
    // Without it the engine would sort by the items' texts. A packed array whose first item is no
    // number is one the engine calls the comparator for as it stands: it is handed back at once,
    // without a pass of the engine's sort over every item for a call refused at its start.
    if (!n_engineComparator.isFunction() || isPackedWithNoNumberFirst(n_array)) {
        return Outcome::NeedsCalls;
    }
    const ScriptEngineAgent::CallRefusal refusal(engine);
    *n_result = QScriptValue(n_engineSort).call(n_array, QScriptValueList() << n_engineComparator);
    if (refusal.refused()) {
        // The engine's sort packed the array, as it does before any call, and then, its
        // comparator refused at its first call, compared each pair after as greater: the items
        // are left packed, in the order it had read them from their slots, as a bare engine
        // holds them when it first calls the script's comparator.
        engine->clearExceptions();
        return Outcome::NeedsCalls;
    }
    return Outcome::Sorted;
}
