#include "ScriptTextOutline.h"

#include <cstring>

namespace {

// Multi-character punctuators, longest first; any other character is a punctuator of its own.
const char *const LONG_MARKS[]
    = { ">>>=", "===", "!==", ">>>", "<<=", ">>=", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
          "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<", ">>" };

// Words after which an expression starts: a slash after them opens a regular expression.
const char *const WORDS_BEFORE_EXPRESSION[] = { "return", "typeof", "instanceof", "in", "new",
    "delete", "void", "throw", "case", "do", "else" };

bool isLineTerminator(QChar n_char)
{
    return n_char == QLatin1Char('\n') || n_char == QLatin1Char('\r') || n_char.unicode() == 0x2028
        || n_char.unicode() == 0x2029;
}

bool isIdentifierStart(QChar n_char)
{
    return n_char.isLetter() || n_char == QLatin1Char('$') || n_char == QLatin1Char('_')
        || n_char == QLatin1Char('\\');
}

bool isIdentifierPart(QChar n_char)
{
    return isIdentifierStart(n_char) || n_char.isLetterOrNumber() || n_char.isMark()
        || n_char.category() == QChar::Punctuation_Connector;
}

} // namespace

ScriptTextOutline::ScriptTextOutline(const QString &n_text, int n_firstLine)
    : m_text(n_text)
    , m_firstLine(n_firstLine)
{
    tokenize(n_firstLine);
    matchBrackets();
    findStatements();
}

bool ScriptTextOutline::isWorthOutlining(const QString &n_text)
{
    return n_text.contains(QLatin1String("throw")) || n_text.contains(QLatin1String("finally"));
}

void ScriptTextOutline::tokenize(int n_firstLine)
{
    const int size = m_text.size();
    // The length of the line break at n_at, 0 when there is none; \r\n is one break.
    const auto lineBreakAt = [&](int n_at) {
        if (m_text.at(n_at) == QLatin1Char('\r') && n_at + 1 < size
            && m_text.at(n_at + 1) == QLatin1Char('\n')) {
            return 2;
        }
        return isLineTerminator(m_text.at(n_at)) ? 1 : 0;
    };
    int line = n_firstLine;
    bool newlineBefore = false;
    int at = 0;
    while (at < size) {
        const QChar c = m_text.at(at);
        const QChar next = at + 1 < size ? m_text.at(at + 1) : QChar();
        if (const int lineBreak = lineBreakAt(at)) {
            at += lineBreak;
            ++line;
            newlineBefore = true;
            continue;
        }
        if (c.isSpace() || c.unicode() == 0xFEFF) {
            ++at;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (at < size && !isLineTerminator(m_text.at(at))) {
                ++at;
            }
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            at += 2;
            while (at < size
                && !(m_text.at(at) == QLatin1Char('*') && at + 1 < size
                    && m_text.at(at + 1) == QLatin1Char('/'))) {
                if (const int lineBreak = lineBreakAt(at)) {
                    at += lineBreak;
                    ++line;
                    newlineBefore = true;
                } else {
                    ++at;
                }
            }
            at = qMin(at + 2, size);
            continue;
        }

        Token token { TokenKind::Mark, at, at, line, line, newlineBefore };
        newlineBefore = false;
        if (isIdentifierStart(c)) {
            token.kind = TokenKind::Word;
            ++at;
            while (at < size && isIdentifierPart(m_text.at(at))) {
                ++at;
            }
        } else if (c.isDigit() || (c == QLatin1Char('.') && next.isDigit())) {
            token.kind = TokenKind::Number;
            const bool hexadecimal
                = c == QLatin1Char('0') && (next == QLatin1Char('x') || next == QLatin1Char('X'));
            ++at;
            while (at < size) {
                const QChar d = m_text.at(at);
                const QChar before = m_text.at(at - 1);
                const bool exponentSign = (d == QLatin1Char('+') || d == QLatin1Char('-'))
                    && (before == QLatin1Char('e') || before == QLatin1Char('E')) && !hexadecimal;
                if (!d.isLetterOrNumber() && d != QLatin1Char('.') && !exponentSign) {
                    break;
                }
                ++at;
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            token.kind = TokenKind::Text;
            ++at;
            while (at < size && m_text.at(at) != c && !isLineTerminator(m_text.at(at))) {
                if (m_text.at(at) == QLatin1Char('\\') && at + 1 < size) {
                    ++at;
                    if (const int lineBreak = lineBreakAt(at)) {
                        at += lineBreak;
                        ++line;
                        continue;
                    }
                }
                ++at;
            }
            if (at < size && m_text.at(at) == c) {
                ++at;
            }
        } else if (c == QLatin1Char('/') && allowsPattern(m_tokens.size() - 1)) {
            token.kind = TokenKind::Pattern;
            ++at;
            bool inClass = false;
            while (at < size && !isLineTerminator(m_text.at(at))) {
                const QChar d = m_text.at(at);
                if (d == QLatin1Char('\\')) {
                    at = qMin(at + 2, size);
                    continue;
                }
                if (d == QLatin1Char('/') && !inClass) {
                    break;
                }
                if (d == QLatin1Char('[')) {
                    inClass = true;
                } else if (d == QLatin1Char(']')) {
                    inClass = false;
                }
                ++at;
            }
            if (at < size && m_text.at(at) == QLatin1Char('/')) {
                ++at;
                while (at < size && isIdentifierPart(m_text.at(at))) {
                    ++at;
                }
            }
        } else {
            int length = 1;
            for (const char *mark : LONG_MARKS) {
                const int markLength = int(std::strlen(mark));
                if (m_text.midRef(at, markLength) == QLatin1String(mark)) {
                    length = markLength;
                    break;
                }
            }
            at += length;
        }
        token.end = qMin(at, size);
        token.endLine = line;
        m_tokens.append(token);
    }
}

void ScriptTextOutline::matchBrackets()
{
    m_match.fill(-1, m_tokens.size());
    QVector<int> open;
    for (int i = 0; i < m_tokens.size(); ++i) {
        if (is(i, "(") || is(i, "[") || is(i, "{")) {
            open.append(i);
        } else if ((is(i, ")") || is(i, "]") || is(i, "}")) && !open.isEmpty()) {
            const int opening = open.takeLast();
            m_match[opening] = i;
            m_match[i] = opening;
        }
    }
}

void ScriptTextOutline::findStatements()
{
    const auto blockAt = [this](int n_token) {
        Block block;
        if (is(n_token, "{") && m_match.at(n_token) >= 0) {
            block.open = n_token;
            block.close = m_match.at(n_token);
        }
        return block;
    };
    for (int i = 0; i < m_tokens.size(); ++i) {
        if (is(i, "try")) {
            TryStatement statement { i, blockAt(i + 1), Block(), Block() };
            if (statement.tryBlock.open < 0) {
                continue;
            }
            int next = statement.tryBlock.close + 1;
            if (is(next, "catch") && is(next + 1, "(") && m_match.at(next + 1) >= 0) {
                statement.catchBlock = blockAt(m_match.at(next + 1) + 1);
                if (statement.catchBlock.open >= 0) {
                    next = statement.catchBlock.close + 1;
                }
            }
            if (is(next, "finally")) {
                statement.finallyBlock = blockAt(next + 1);
            }
            if (statement.catchBlock.open >= 0 || statement.finallyBlock.open >= 0) {
                m_tries.append(statement);
            }
        } else if (is(i, "throw")) {
            const int last = expressionEnd(i + 1);
            if (last > i) {
                m_throws.append({ i, last });
            }
        }
    }
}

// The last token of the expression starting at n_first: it ends at a semicolon, at a bracket
// closing around it, or at a line break where the next token cannot continue it.
int ScriptTextOutline::expressionEnd(int n_first) const
{
    int depth = 0;
    int last = n_first - 1;
    for (int i = n_first; i < m_tokens.size(); ++i) {
        if (depth == 0
            && (is(i, ";")
                || (i > n_first && m_tokens.at(i).newlineBefore && endsExpression(i - 1)
                    && !continuesExpression(i)))) {
            break;
        }
        if (is(i, "(") || is(i, "[") || is(i, "{")) {
            ++depth;
        } else if (is(i, ")") || is(i, "]") || is(i, "}")) {
            if (depth == 0) {
                break;
            }
            --depth;
        }
        last = i;
    }
    return last;
}

bool ScriptTextOutline::is(int n_token, const char *n_text) const
{
    if (n_token < 0 || n_token >= m_tokens.size()) {
        return false;
    }
    const Token &token = m_tokens.at(n_token);
    return m_text.midRef(token.start, token.end - token.start) == QLatin1String(n_text);
}

bool ScriptTextOutline::endsExpression(int n_token) const
{
    // A closing brace ends a block as well as an object literal.
    return !allowsPattern(n_token) || is(n_token, "}");
}

bool ScriptTextOutline::continuesExpression(int n_token) const
{
    if (m_tokens.at(n_token).kind == TokenKind::Word) {
        return is(n_token, "in") || is(n_token, "instanceof");
    }
    return m_tokens.at(n_token).kind == TokenKind::Mark && !is(n_token, "{") && !is(n_token, "}")
        && !is(n_token, "++") && !is(n_token, "--") && !is(n_token, "!") && !is(n_token, "~");
}

bool ScriptTextOutline::allowsPattern(int n_previous) const
{
    if (n_previous < 0) {
        return true;
    }
    switch (m_tokens.at(n_previous).kind) {
    case TokenKind::Number:
    case TokenKind::Text:
    case TokenKind::Pattern:
        return false;
    case TokenKind::Word:
        for (const char *word : WORDS_BEFORE_EXPRESSION) {
            if (is(n_previous, word)) {
                return true;
            }
        }
        return false;
    case TokenKind::Mark:
        return !is(n_previous, ")") && !is(n_previous, "]") && !is(n_previous, "++")
            && !is(n_previous, "--");
    }
    return true;
}

bool ScriptTextOutline::blockHasLine(const Block &n_block, int n_line) const
{
    return n_block.open >= 0 && n_line >= m_tokens.at(n_block.open).line
        && n_line <= m_tokens.at(n_block.close).line;
}

bool ScriptTextOutline::blockHasToken(const Block &n_block, int n_token) const
{
    return n_block.open >= 0 && n_token > n_block.open && n_token < n_block.close;
}

int ScriptTextOutline::finallyTaking(int n_line, int n_after) const
{
    // The innermost handler around the place of the throw, a catch block or a finally block.
    int handler = -1;
    int handlerOpen = -1;
    bool handlerIsFinally = false;
    for (int i = 0; i < m_tries.size(); ++i) {
        if (i == n_after) {
            continue;
        }
        const TryStatement &statement = m_tries.at(i);
        const int afterToken = n_after >= 0 ? m_tries.at(n_after).tryToken : -1;
        const bool inTry = n_after >= 0 ? blockHasToken(statement.tryBlock, afterToken)
                                        : blockHasLine(statement.tryBlock, n_line);
        const bool inCatch = n_after >= 0 ? blockHasToken(statement.catchBlock, afterToken)
                                          : blockHasLine(statement.catchBlock, n_line);
        int open = -1;
        bool byFinally = false;
        if (inTry) {
            open = statement.tryBlock.open;
            byFinally = statement.catchBlock.open < 0;
        } else if (inCatch && statement.finallyBlock.open >= 0) {
            open = statement.catchBlock.open;
            byFinally = true;
        }
        if (open > handlerOpen) {
            handler = i;
            handlerOpen = open;
            handlerIsFinally = byFinally;
        }
    }
    return handlerIsFinally ? handler : -1;
}

bool ScriptTextOutline::isInFinallyBlock(int n_try, int n_line) const
{
    return blockHasLine(m_tries.at(n_try).finallyBlock, n_line);
}

bool ScriptTextOutline::isWithinFinallyOf(int n_inner, int n_outer) const
{
    return blockHasToken(m_tries.at(n_outer).finallyBlock, m_tries.at(n_inner).tryToken);
}

int ScriptTextOutline::rethrowLine(int n_try, EngineLine n_engineLine) const
{
    // The engine gives the hidden throw the line of the code compiled last before it: the end
    // of the catch block, or of the try block when there is none. A copy of the statement that
    // throws at the start of both blocks, with an empty finally block, reaches that throw.
    const TryStatement &statement = m_tries.at(n_try);
    const Block &last = statement.catchBlock.open >= 0 ? statement.catchBlock : statement.tryBlock;
    const QString throwAtOnce = QStringLiteral("throw 1;");
    QString probe = keptOnly(m_tokens.at(statement.tryToken).start, m_tokens.at(last.close).end);
    probe.insert(m_tokens.at(last.close).end, QStringLiteral(" finally {}"));
    if (statement.catchBlock.open >= 0) {
        probe.insert(m_tokens.at(statement.catchBlock.open).end, throwAtOnce);
    }
    probe.insert(m_tokens.at(statement.tryBlock.open).end, throwAtOnce);
    return engineLine(n_engineLine, probe, m_tokens.at(qMax(last.open, last.close - 1)).endLine);
}

int ScriptTextOutline::throwAt(int n_line) const
{
    for (int i = 0; i < m_throws.size(); ++i) {
        if (m_tokens.at(m_throws.at(i).throwToken).line == n_line) {
            return i;
        }
    }
    return -1;
}

bool ScriptTextOutline::hasThrowStatementAt(int n_line, int *n_lastLine) const
{
    const int index = throwAt(n_line);
    if (index < 0) {
        return false;
    }
    *n_lastLine = m_tokens.at(m_throws.at(index).lastToken).endLine;
    return true;
}

int ScriptTextOutline::throwLine(int n_line, EngineLine n_engineLine) const
{
    const int index = throwAt(n_line);
    if (index < 0) {
        return n_line;
    }
    const ThrowStatement &statement = m_throws.at(index);
    const Token &last = m_tokens.at(statement.lastToken);
    if (last.endLine == n_line) {
        return n_line;
    }
    // The engine gives the throw the line of the expression's code compiled last. The copy
    // compiles the whole expression but throws without evaluating it.
    QString probe = keptOnly(m_tokens.at(statement.throwToken).start, last.end);
    probe.insert(last.end, QLatin1Char(')'));
    probe.insert(m_tokens.at(statement.throwToken).end, QStringLiteral(" 1 || ("));
    return engineLine(n_engineLine, probe, last.endLine);
}

QString ScriptTextOutline::keptOnly(int n_from, int n_to) const
{
    QString kept = m_text;
    for (int i = 0; i < kept.size(); ++i) {
        if ((i < n_from || i >= n_to) && !isLineTerminator(kept.at(i))) {
            kept[i] = QLatin1Char(' ');
        }
    }
    return kept;
}

int ScriptTextOutline::engineLine(
    EngineLine n_engineLine, const QString &n_probe, int n_fallback) const
{
    // A function around the copy lets a return inside it compile; nothing outside the copy
    // runs, and the copy throws 1 before anything of its own.
    return n_engineLine(QStringLiteral("(function () {") + n_probe + QStringLiteral("\n})();"),
        m_firstLine, n_fallback);
}
