#include "ScriptNumberSort.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptEngineWatch.h"

#include <QScriptEngine>
#include <QVarLengthArray>

namespace {

// The tokens of a function's text as the engine reads it, whitespace and comments left out:
// names (their escapes decoded), literals, and the punctuation a plain difference holds.
class FunctionTokens
{
public:
    enum class Kind {
        End,
        Name,
        Number,
        Literal,
        Open,
        Close,
        Comma,
        OpenBody,
        CloseBody,
        Minus,
        Plus,
        Semicolon
    };

    struct Token
    {
        Kind kind = Kind::End;
        QString text;
        // Whether a name was written with an escape: it is then no keyword.
        bool escaped = false;
        // Whether a line ended before it.
        bool lineBefore = false;

        bool isName(const QString &n_name) const { return kind == Kind::Name && text == n_name; }
        bool isKeyword(QLatin1String n_word) const
        {
            return kind == Kind::Name && !escaped && text == n_word;
        }
    };

    explicit FunctionTokens(QStringView n_text)
        : m_text(n_text)
    {
    }

    const Token &peek()
    {
        if (!m_peeked) {
            m_next = read();
            m_peeked = true;
        }
        return m_next;
    }

    Token next()
    {
        peek();
        m_peeked = false;
        return std::move(m_next);
    }

private:
    // The next token; End at the end of the text, or where a character stands that no plain
    // difference holds.
    Token read()
    {
        Token token;
        token.lineBefore = skipSpace();
        if (m_at >= m_text.size()) {
            return token;
        }
        const QChar c = m_text.at(m_at);
        if (isNameStart(c) || c == QLatin1Char('\\')) {
            readName(&token);
            return token;
        }
        const QChar following = charAt(m_at + 1);
        if (c.isDigit() || (c == QLatin1Char('.') && following.isDigit())) {
            readNumber();
            token.kind = Kind::Number;
            return token;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            token.kind = readString(c) ? Kind::Literal : Kind::End;
            return token;
        }
        ++m_at;
        switch (c.unicode()) {
        case '(':
            token.kind = Kind::Open;
            break;
        case ')':
            token.kind = Kind::Close;
            break;
        case ',':
            token.kind = Kind::Comma;
            break;
        case '{':
            token.kind = Kind::OpenBody;
            break;
        case '}':
            token.kind = Kind::CloseBody;
            break;
        case '-':
            token.kind = following == QLatin1Char('-') || following == QLatin1Char('=')
                ? Kind::End
                : Kind::Minus;
            break;
        case '+':
            token.kind = following == QLatin1Char('+') || following == QLatin1Char('=')
                ? Kind::End
                : Kind::Plus;
            break;
        case ';':
            token.kind = Kind::Semicolon;
            break;
        default:
            break;
        }
        return token;
    }

    QChar charAt(qsizetype n_at) const { return n_at < m_text.size() ? m_text.at(n_at) : QChar(); }

    static bool isNameStart(QChar n_char)
    {
        return n_char.isLetter() || n_char.category() == QChar::Number_Letter
            || n_char == QLatin1Char('_') || n_char == QLatin1Char('$');
    }
    static bool isNamePart(QChar n_char)
    {
        switch (n_char.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Number_DecimalDigit:
        case QChar::Punctuation_Connector:
            return true;
        default:
            return isNameStart(n_char);
        }
    }
    static bool isLineEnd(QChar n_char)
    {
        return n_char == QLatin1Char('\n') || n_char == QLatin1Char('\r') || n_char == QChar(0x2028)
            || n_char == QChar(0x2029);
    }
    static bool isSpace(QChar n_char) { return n_char.isSpace() || n_char == QChar(0xFEFF); }

    // A name, each \uXXXX escape in it decoded.
    void readName(Token *n_token)
    {
        n_token->kind = Kind::Name;
        while (m_at < m_text.size()) {
            QChar c = m_text.at(m_at);
            if (c == QLatin1Char('\\')) {
                bool isHex = charAt(m_at + 1) == QLatin1Char('u') && m_at + 6 <= m_text.size();
                const uint code = isHex ? m_text.mid(m_at + 2, 4).toUInt(&isHex, 16) : 0;
                if (!isHex) {
                    n_token->kind = Kind::End;
                    return;
                }
                c = QChar(ushort(code));
                m_at += 6;
                n_token->escaped = true;
            } else if (isNamePart(c)) {
                ++m_at;
            } else {
                break;
            }
            if (n_token->text.isEmpty() ? !isNameStart(c) : !isNamePart(c)) {
                n_token->kind = Kind::End;
                return;
            }
            n_token->text.append(c);
        }
    }

    void readNumber()
    {
        const bool hex = m_text.mid(m_at).startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        for (++m_at; m_at < m_text.size();) {
            const QChar c = m_text.at(m_at);
            const QChar previous = m_text.at(m_at - 1);
            const bool exponentSign = !hex && (c == QLatin1Char('+') || c == QLatin1Char('-'))
                && (previous == QLatin1Char('e') || previous == QLatin1Char('E'));
            if (!c.isLetterOrNumber() && c != QLatin1Char('.') && !exponentSign) {
                return;
            }
            ++m_at;
        }
    }

    // A text in n_quote, escapes and continued lines among it; false when it does not end.
    bool readString(QChar n_quote)
    {
        for (++m_at; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text.at(m_at);
            if (c == QLatin1Char('\\')) {
                ++m_at;
            } else if (c == n_quote) {
                ++m_at;
                return true;
            }
        }
        return false;
    }

    // Skips whitespace and comments, those the engine takes from pages among them (<!-- to the
    // line's end, and --> at a line's start); whether a line ended among them.
    bool skipSpace()
    {
        bool line = false;
        // Whether only whitespace stands between the last line end and here.
        bool lineStart = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            const QChar following = charAt(m_at + 1);
            if (isLineEnd(c)) {
                line = true;
                lineStart = true;
                ++m_at;
            } else if (isSpace(c)) {
                ++m_at;
            } else if ((c == QLatin1Char('/') && following == QLatin1Char('/'))
                || m_text.mid(m_at).startsWith(QLatin1String("<!--"))
                || (lineStart && m_text.mid(m_at).startsWith(QLatin1String("-->")))) {
                while (m_at < m_text.size() && !isLineEnd(m_text.at(m_at))) {
                    ++m_at;
                }
            } else if (c == QLatin1Char('/') && following == QLatin1Char('*')) {
                m_at += 2;
                while (m_at < m_text.size()
                    && !(m_text.at(m_at) == QLatin1Char('*')
                        && charAt(m_at + 1) == QLatin1Char('/'))) {
                    line = line || isLineEnd(m_text.at(m_at));
                    ++m_at;
                }
                m_at += 2;
                lineStart = false;
            } else {
                break;
            }
        }
        return line;
    }

    const QStringView m_text;
    qsizetype m_at = 0;
    Token m_next;
    bool m_peeked = false;
};

using Token = FunctionTokens::Token;
using Kind = FunctionTokens::Kind;
// The tokens of a returned expression: a difference holds a few.
using Expression = QVarLengthArray<Token, 16>;
constexpr int LONGEST_EXPRESSION = 64;

// Whether n_tokens[n_from, n_to) is the parameter n_name, in parentheses or not, made a number
// by a unary + at most once where n_plus allows it.
bool isOperand(const Expression &n_tokens, int n_from, int n_to, const QString &n_name, bool n_plus)
{
    if (n_to - n_from == 1) {
        return n_tokens[n_from].isName(n_name);
    }
    if (n_to - n_from < 2) {
        return false;
    }
    if (n_tokens[n_from].kind == Kind::Plus) {
        return n_plus && isOperand(n_tokens, n_from + 1, n_to, n_name, false);
    }
    return n_tokens[n_from].kind == Kind::Open && n_tokens[n_to - 1].kind == Kind::Close
        && isOperand(n_tokens, n_from + 1, n_to - 1, n_name, n_plus);
}

// Whether n_tokens[n_from, n_to) is the difference of n_first and n_second, in parentheses or
// not; it holds one minus, which parts the two.
bool isDifference(const Expression &n_tokens, int n_from, int n_to, const QString &n_first,
    const QString &n_second)
{
    int depth = 0;
    for (int i = n_from; i < n_to; ++i) {
        const Kind kind = n_tokens[i].kind;
        depth += int(kind == Kind::Open) - int(kind == Kind::Close);
        if (kind == Kind::Minus && depth == 0) {
            return isOperand(n_tokens, n_from, i, n_first, true)
                && isOperand(n_tokens, i + 1, n_to, n_second, true);
        }
    }
    return n_to - n_from > 2 && n_tokens[n_from].kind == Kind::Open
        && n_tokens[n_to - 1].kind == Kind::Close
        && isDifference(n_tokens, n_from + 1, n_to - 1, n_first, n_second);
}

// Whether the statement starting at n_first compiles to nothing: a literal or a parameter's
// name, in parentheses or not, a number negated any number of times, which the engine folds
// into a number, or debugger. Reads it to its end: its semicolon, or a line ended before the
// next token.
bool skipsStatementOfNothing(FunctionTokens *n_tokens, const Token &n_first,
    const QString &n_firstName, const QString &n_secondName)
{
    int open = 0;
    bool negated = false;
    Token token = n_first;
    while (token.kind == Kind::Open || token.kind == Kind::Minus) {
        open += int(token.kind == Kind::Open);
        negated = negated || token.kind == Kind::Minus;
        token = n_tokens->next();
    }
    if (negated && token.kind != Kind::Number) {
        return false;
    }
    const bool isNothing = token.kind == Kind::Number || token.kind == Kind::Literal
        || token.isKeyword(QLatin1String("true"))
        || token.isKeyword(QLatin1String("false")) || token.isKeyword(QLatin1String("null"))
        || (open == 0 && token.isKeyword(QLatin1String("debugger")))
        || ((token.isName(n_firstName) || token.isName(n_secondName))
            && !token.isKeyword(QLatin1String("return")));
    if (!isNothing) {
        return false;
    }
    for (; open > 0; --open) {
        if (n_tokens->next().kind != Kind::Close) {
            return false;
        }
    }
    const Token &after = n_tokens->peek();
    if (after.kind == Kind::Semicolon) {
        n_tokens->next();
        return true;
    }
    // A line ends the statement unless what follows goes on with it.
    return after.lineBefore && after.kind != Kind::Open && after.kind != Kind::Plus
        && after.kind != Kind::Minus;
}

// Whether the body, after its opening brace, returns the difference of the two names and does
// nothing else.
bool returnsDifference(FunctionTokens *n_tokens, const QString &n_first, const QString &n_second)
{
    Token token = n_tokens->next();
    while (!token.isKeyword(QLatin1String("return"))) {
        if (token.kind != Kind::Semicolon
            && !skipsStatementOfNothing(n_tokens, token, n_first, n_second)) {
            return false;
        }
        token = n_tokens->next();
    }
    Expression expression;
    // A line ended right after return ends the statement there.
    if (n_tokens->peek().lineBefore) {
        return false;
    }
    for (token = n_tokens->next(); token.kind != Kind::Semicolon && token.kind != Kind::CloseBody;
         token = n_tokens->next()) {
        if (token.kind != Kind::Name && token.kind != Kind::Open && token.kind != Kind::Close
            && token.kind != Kind::Minus && token.kind != Kind::Plus) {
            return false;
        }
        if (expression.size() == LONGEST_EXPRESSION) {
            return false;
        }
        expression.append(std::move(token));
    }
    if (!isDifference(expression, 0, expression.size(), n_first, n_second)) {
        return false;
    }
    while (token.kind == Kind::Semicolon) {
        token = n_tokens->next();
    }
    return token.kind == Kind::CloseBody && n_tokens->next().kind == Kind::End;
}

bool isParameterName(const Token &n_token)
{
    return n_token.kind == Kind::Name && !n_token.isName(QStringLiteral("arguments"));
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
    const ScriptEngineWatch::CallRefusal refusal(engine);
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
    // function NAME(first, second) { ... return first - second; }, as the engine writes it.
    const QString written = text.toString();
    FunctionTokens tokens(written);
    if (!tokens.next().isKeyword(QLatin1String("function"))) {
        return false;
    }
    Token token = tokens.next();
    if (token.kind == Kind::Name) {
        token = tokens.next();
    }
    const Token first = tokens.next();
    const Token comma = tokens.next();
    const Token second = tokens.next();
    return token.kind == Kind::Open && isParameterName(first) && comma.kind == Kind::Comma
        && isParameterName(second) && first.text != second.text && tokens.next().kind == Kind::Close
        && tokens.next().kind == Kind::OpenBody
        && returnsDifference(&tokens, first.text, second.text);
}

ScriptNumberSort::Outcome ScriptNumberSort::sort(const QScriptValue &n_array,
    const QScriptValue &n_engineSort, const QScriptValue &n_engineComparator,
    QScriptValue *n_result)
{
    QScriptEngine *engine = n_array.engine();
    if (ScriptBuiltinReplacement::stopsRunIfOver(engine)) {
        return Outcome::Stopped;
    }
    // Without it the engine would sort by the items' texts.
    if (!n_engineComparator.isFunction()) {
        return Outcome::NeedsCalls;
    }
    const ScriptEngineWatch::CallRefusal refusal(engine);
    *n_result = QScriptValue(n_engineSort).call(n_array, QScriptValueList() << n_engineComparator);
    if (refusal.refused()) {
        // The engine's sort, its comparator refused at its first call, compared each pair after
        // as greater, and so left the items in the order it had read them from their slots.
        engine->clearExceptions();
        return Outcome::NeedsCalls;
    }
    return Outcome::Sorted;
}
