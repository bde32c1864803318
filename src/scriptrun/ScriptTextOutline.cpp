// Finds a script text's try and throw statements, and asks an engine the lines of their throws.
#include "ScriptTextOutline.h"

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
    const QString text = ScriptTokenizer::withoutByteOrderMarks(n_text);
    return text.contains(QLatin1String("throw")) || text.contains(QLatin1String("finally"));
}

void ScriptTextOutline::tokenize(int n_firstLine)
{
    ScriptTokenizer tokenizer(m_text, n_firstLine);
    for (Token token = tokenizer.next(); token.kind != ScriptTokenizer::Kind::End;
         token = tokenizer.next()) {
        m_tokens.append(std::move(token));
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
                || (i > n_first && m_tokens.at(i).lineBefore && endsExpression(i - 1)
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
    return n_token >= 0 && n_token < m_tokens.size() && m_tokens.at(n_token).is(n_text);
}

bool ScriptTextOutline::endsExpression(int n_token) const
{
    // A closing brace ends a block as well as an object literal.
    return ScriptTokenizer::mayEndExpression(m_tokens.at(n_token)) || is(n_token, "}");
}

bool ScriptTextOutline::continuesExpression(int n_token) const
{
    const Token &token = m_tokens.at(n_token);
    if (token.kind == ScriptTokenizer::Kind::Name) {
        return token.isKeyword("in") || token.isKeyword("instanceof");
    }
    return token.kind == ScriptTokenizer::Kind::Punctuator && !token.is("{") && !token.is("}")
        && !token.is("++") && !token.is("--") && !token.is("!") && !token.is("~");
}

// The lines the tokens inside the braces stand on: a line that ends one block and starts the
// next, as "} catch (e) { throw e;" does, holds statements of the second alone.
bool ScriptTextOutline::blockHasLine(const Block &n_block, int n_line) const
{
    return n_block.open >= 0 && n_block.close - n_block.open > 1
        && n_line >= m_tokens.at(n_block.open + 1).line
        && n_line <= m_tokens.at(n_block.close - 1).endLine;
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
        if ((i < n_from || i >= n_to) && !ScriptTokenizer::isLineEnd(kept.at(i))) {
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
