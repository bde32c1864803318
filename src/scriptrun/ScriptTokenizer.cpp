// Reads the tokens of a script text as the script engine's lexer reads them.
#include "ScriptTokenizer.h"

#include <cstring>

namespace {

// The engine's punctuators, longest first: a punctuator is the longest of them that stands.
const char *const PUNCTUATORS[] = { ">>>=", "===", "!==", ">>>",
    "<<=", ">>=", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
    "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<", ">>", "{", "}", "(", ")", "[", "]", ";",
    ",", ".", "?", ":", "~", "!", "=", "<", ">", "+", "-", "*", "/", "%", "&", "|", "^" };

const char *const RESERVED_WORDS[] = { "break", "case", "catch", "class", "const", "continue",
    "debugger", "default", "delete", "do", "else", "enum", "export", "extends", "false", "finally",
    "for", "function", "if", "import", "in", "instanceof", "new", "null", "return", "super",
    "switch", "this", "throw", "true", "try", "typeof", "var", "void", "while", "with" };

// Keywords after which an expression starts: a slash after one opens a regular expression.
const char *const KEYWORDS_BEFORE_EXPRESSION[] = { "return", "typeof", "instanceof", "in", "new",
    "delete", "void", "throw", "case", "do", "else" };

// Keywords whose condition in parentheses a statement follows.
const char *const KEYWORDS_BEFORE_CONDITION[] = { "if", "while", "for", "with" };

constexpr ushort BYTE_ORDER_MARK = 0xFEFF;

// The engine takes letters and, after the first character, marks, decimal digits and connectors
// beyond ASCII; no letter number (U+2160), though the language has them.
bool isNameStart(QChar n_char)
{
    if (n_char.unicode() < 0x80) {
        return (n_char >= QLatin1Char('a') && n_char <= QLatin1Char('z'))
            || (n_char >= QLatin1Char('A') && n_char <= QLatin1Char('Z'))
            || n_char == QLatin1Char('$') || n_char == QLatin1Char('_');
    }
    switch (n_char.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

bool isNamePart(QChar n_char)
{
    if (n_char.unicode() < 0x80) {
        return isNameStart(n_char) || (n_char >= QLatin1Char('0') && n_char <= QLatin1Char('9'));
    }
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

// The engine's whitespace: space, tab, vertical tab, form feed, and every Unicode space
// separator (U+00A0 among them); not U+0085 or U+200B.
bool isWhitespace(QChar n_char)
{
    const ushort code = n_char.unicode();
    if (code < 0x80) {
        return code == ' ' || code == '\t' || code == 0x0B || code == 0x0C;
    }
    return n_char.category() == QChar::Separator_Space;
}

bool isDecimalDigit(QChar n_char)
{
    return n_char >= QLatin1Char('0') && n_char <= QLatin1Char('9');
}

bool isOctalDigit(QChar n_char)
{
    return n_char >= QLatin1Char('0') && n_char <= QLatin1Char('7');
}

bool isHexDigit(QChar n_char)
{
    return isDecimalDigit(n_char) || (n_char >= QLatin1Char('a') && n_char <= QLatin1Char('f'))
        || (n_char >= QLatin1Char('A') && n_char <= QLatin1Char('F'));
}

template <size_t N> bool isOneOf(const QString &n_word, const char *const (&n_words)[N])
{
    for (const char *word : n_words) {
        if (n_word == QLatin1String(word)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool ScriptTokenizer::Token::is(const char *n_text) const
{
    return punctuator != nullptr ? std::strcmp(punctuator, n_text) == 0 : isKeyword(n_text);
}

bool ScriptTokenizer::Token::isKeyword(const char *n_word) const
{
    return kind == Kind::Name && !escaped && text == QLatin1String(n_word);
}

bool ScriptTokenizer::Token::refersTo(const QString &n_name) const
{
    // The engine takes the name this for the object a function was called on wherever it
    // stands, escaped or not, a parameter of that name or not.
    return kind == Kind::Name && text == n_name && (escaped || !isReservedWord(text))
        && text != QLatin1String("this");
}

ScriptTokenizer::ScriptTokenizer(const QString &n_text, int n_firstLine)
    : m_text(n_text)
    , m_line(n_firstLine)
{
    // The engine leaves U+FEFF out of the text before it reads it, so one may stand inside a
    // name, a number or a punctuator without parting it.
    if (n_text.contains(QChar(BYTE_ORDER_MARK))) {
        m_text.remove(QChar(BYTE_ORDER_MARK));
        m_original.reserve(m_text.size() + 1);
        for (int i = 0; i < n_text.size(); ++i) {
            if (n_text.at(i).unicode() != BYTE_ORDER_MARK) {
                m_original.append(i);
            }
        }
        m_original.append(n_text.size());
    }
}

QString ScriptTokenizer::withoutByteOrderMarks(const QString &n_text)
{
    if (!n_text.contains(QChar(BYTE_ORDER_MARK))) {
        return n_text;
    }
    QString text = n_text;
    text.remove(QChar(BYTE_ORDER_MARK));
    return text;
}

bool ScriptTokenizer::isLineEnd(QChar n_char)
{
    const ushort code = n_char.unicode();
    return code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
}

bool ScriptTokenizer::isReservedWord(const QString &n_word)
{
    return isOneOf(n_word, RESERVED_WORDS);
}

bool ScriptTokenizer::mayEndExpression(const Token &n_token)
{
    switch (n_token.kind) {
    case Kind::Number:
    case Kind::String:
    case Kind::Pattern:
        return true;
    case Kind::Name:
        return n_token.escaped || !isOneOf(n_token.text, KEYWORDS_BEFORE_EXPRESSION);
    case Kind::Punctuator:
        return (n_token.is(")") && !n_token.closesCondition) || n_token.is("]") || n_token.is("++")
            || n_token.is("--");
    case Kind::End:
    case Kind::Invalid:
        break;
    }
    return false;
}

int ScriptTokenizer::lineEndAt(int n_at) const
{
    const QChar c = at(n_at);
    if (!isLineEnd(c)) {
        return 0;
    }
    // \r\n and \n\r are each one line end.
    const QChar following = at(n_at + 1);
    const bool pair = (c == QLatin1Char('\r') && following == QLatin1Char('\n'))
        || (c == QLatin1Char('\n') && following == QLatin1Char('\r'));
    return pair ? 2 : 1;
}

bool ScriptTokenizer::startsComment() const
{
    const QChar c = at(m_at);
    if (c == QLatin1Char('/')) {
        return at(m_at + 1) == QLatin1Char('/') || at(m_at + 1) == QLatin1Char('*');
    }
    if (c == QLatin1Char('<')) {
        return m_text.midRef(m_at, 4) == QLatin1String("<!--");
    }
    return m_lineStart && c == QLatin1Char('-') && m_text.midRef(m_at, 3) == QLatin1String("-->");
}

bool ScriptTokenizer::skipToToken(Token *n_token)
{
    while (m_at < m_text.size()) {
        const QChar c = m_text.at(m_at);
        if (const int lineEnd = lineEndAt(m_at)) {
            m_at += lineEnd;
            ++m_line;
            n_token->lineBefore = true;
            m_lineStart = true;
        } else if (isWhitespace(c)) {
            ++m_at;
        } else if (!startsComment()) {
            return true;
        } else if (c == QLatin1Char('/') && at(m_at + 1) == QLatin1Char('*')) {
            // A comment clears the start of a line: --> after it is no comment.
            m_lineStart = false;
            for (m_at += 2;;) {
                if (m_at >= m_text.size()) {
                    return false;
                }
                if (m_text.at(m_at) == QLatin1Char('*') && at(m_at + 1) == QLatin1Char('/')) {
                    m_at += 2;
                    break;
                }
                if (const int lineEnd = lineEndAt(m_at)) {
                    m_at += lineEnd;
                    ++m_line;
                } else {
                    ++m_at;
                }
            }
        } else {
            m_lineStart = false;
            while (m_at < m_text.size() && !isLineEnd(m_text.at(m_at))) {
                ++m_at;
            }
        }
    }
    return true;
}

ScriptTokenizer::Token ScriptTokenizer::next()
{
    Token token;
    const bool reached = skipToToken(&token);
    token.line = m_line;
    const int from = m_at;
    if (!reached) {
        token.kind = Kind::Invalid;
    } else if (m_at < m_text.size()) {
        const QChar c = m_text.at(m_at);
        const QChar following = at(m_at + 1);
        if (isNameStart(c) || c == QLatin1Char('\\')) {
            readName(&token);
        } else if (isDecimalDigit(c) || (c == QLatin1Char('.') && isDecimalDigit(following))) {
            readNumber(&token);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            readString(&token);
        } else if (c == QLatin1Char('/') && slashStartsPattern()) {
            readPattern(&token);
        } else {
            readPunctuator(&token);
        }
    }
    // A token clears the start of a line.
    m_lineStart = m_lineStart && token.kind == Kind::End;
    token.endLine = m_line;
    if (m_original.isEmpty()) {
        token.start = from;
        token.end = m_at;
    } else {
        token.start = m_original.at(from);
        token.end = m_at > from ? m_original.at(m_at - 1) + 1 : token.start;
    }
    if (token.kind == Kind::Punctuator) {
        if (token.is("(")) {
            m_openParentheses.append(m_previous.kind == Kind::Name && !m_previous.escaped
                && isOneOf(m_previous.text, KEYWORDS_BEFORE_CONDITION));
        } else if (token.is(")") && !m_openParentheses.isEmpty()) {
            token.closesCondition = m_openParentheses.takeLast();
        }
    }
    m_previous = token;
    return token;
}

void ScriptTokenizer::readName(Token *n_token)
{
    n_token->kind = Kind::Name;
    while (m_at < m_text.size()) {
        QChar c = m_text.at(m_at);
        int length = 1;
        if (c == QLatin1Char('\\')) {
            bool isHex = at(m_at + 1) == QLatin1Char('u');
            for (int i = 2; isHex && i < 6; ++i) {
                isHex = isHexDigit(at(m_at + i));
            }
            if (!isHex) {
                n_token->kind = Kind::Invalid;
                ++m_at;
                return;
            }
            c = QChar(ushort(m_text.midRef(m_at + 2, 4).toUShort(nullptr, 16)));
            length = 6;
            n_token->escaped = true;
        }
        const bool fits = n_token->text.isEmpty() ? isNameStart(c) : isNamePart(c);
        if (!fits) {
            // An escape must stand for a character the name may hold where it stands.
            if (length > 1) {
                n_token->kind = Kind::Invalid;
                m_at += length;
            }
            return;
        }
        n_token->text.append(c);
        m_at += length;
    }
}

template <typename IsDigit> int ScriptTokenizer::skipDigits(IsDigit n_isDigit)
{
    const int from = m_at;
    while (m_at < m_text.size() && n_isDigit(m_text.at(m_at))) {
        ++m_at;
    }
    return m_at - from;
}

// The engine reads a number as far as its form goes and no further: in 1..x, 0x1.x, 1e3.x and
// 1.5.x the number ends before the last dot, which reads the property x of it. A name or a digit
// right after a number is refused (3in x), as is an exponent without digits (1e).
void ScriptTokenizer::readNumber(Token *n_token)
{
    n_token->kind = Kind::Number;
    const int from = m_at;
    const QChar second = at(m_at + 1);
    bool valid = true;
    if (at(m_at) == QLatin1Char('0')
        && (second == QLatin1Char('x') || second == QLatin1Char('X'))) {
        m_at += 2;
        valid = skipDigits(isHexDigit) > 0;
    } else if (at(m_at) == QLatin1Char('0') && isOctalDigit(second)) {
        // Octal, unless an 8 or a 9 comes among its digits: 0779 is 779, 079.5 is 79.5, but
        // 07.5 is 07 followed by .5.
        ++m_at;
        skipDigits(isOctalDigit);
        if (!isDecimalDigit(at(m_at))) {
            valid = !isNamePart(at(m_at)) && at(m_at) != QLatin1Char('\\');
            n_token->kind = valid ? Kind::Number : Kind::Invalid;
            return;
        }
        m_at = from;
    }
    if (m_at == from) {
        skipDigits(isDecimalDigit);
        if (at(m_at) == QLatin1Char('.')) {
            ++m_at;
            skipDigits(isDecimalDigit);
        }
        if (at(m_at) == QLatin1Char('e') || at(m_at) == QLatin1Char('E')) {
            ++m_at;
            if (at(m_at) == QLatin1Char('+') || at(m_at) == QLatin1Char('-')) {
                ++m_at;
            }
            valid = skipDigits(isDecimalDigit) > 0;
        }
    }
    if (!valid || isNamePart(at(m_at)) || at(m_at) == QLatin1Char('\\')) {
        n_token->kind = Kind::Invalid;
    }
}

void ScriptTokenizer::readString(Token *n_token)
{
    n_token->kind = Kind::Invalid;
    const QChar quote = m_text.at(m_at);
    for (++m_at; m_at < m_text.size();) {
        const QChar c = m_text.at(m_at);
        if (c == quote) {
            ++m_at;
            n_token->kind = Kind::String;
            return;
        }
        if (isLineEnd(c)) {
            return;
        }
        if (c == QLatin1Char('\\')) {
            // A line end escaped continues the text on the next line, which the engine counts.
            if (const int lineEnd = lineEndAt(m_at + 1)) {
                m_at += 1 + lineEnd;
                ++m_line;
                continue;
            }
            ++m_at;
            if (m_at == m_text.size()) {
                return;
            }
        }
        ++m_at;
    }
}

void ScriptTokenizer::readPattern(Token *n_token)
{
    n_token->kind = Kind::Invalid;
    bool inClass = false;
    for (++m_at; m_at < m_text.size(); ++m_at) {
        const QChar c = m_text.at(m_at);
        if (isLineEnd(c)) {
            return;
        }
        if (c == QLatin1Char('\\')) {
            if (isLineEnd(at(m_at + 1)) || m_at + 1 == m_text.size()) {
                ++m_at;
                return;
            }
            ++m_at;
        } else if (c == QLatin1Char('[')) {
            inClass = true;
        } else if (c == QLatin1Char(']')) {
            inClass = false;
        } else if (c == QLatin1Char('/') && !inClass) {
            ++m_at;
            // Its flags, which the engine reads as the characters of a name, escapes refused.
            while (m_at < m_text.size() && isNamePart(m_text.at(m_at))) {
                ++m_at;
            }
            n_token->kind = at(m_at) == QLatin1Char('\\') ? Kind::Invalid : Kind::Pattern;
            return;
        }
    }
}

void ScriptTokenizer::readPunctuator(Token *n_token)
{
    const char first = m_text.at(m_at).toLatin1();
    for (const char *punctuator : PUNCTUATORS) {
        if (punctuator[0] != first) {
            continue;
        }
        const int length = int(std::strlen(punctuator));
        if (m_text.midRef(m_at, length) == QLatin1String(punctuator, length)) {
            n_token->kind = Kind::Punctuator;
            n_token->punctuator = punctuator;
            m_at += length;
            return;
        }
    }
    n_token->kind = Kind::Invalid;
    ++m_at;
}

bool ScriptTokenizer::slashStartsPattern() const
{
    // The engine reads a regular expression where its grammar expects an expression, which the
    // token before tells but for a closing brace, taken here for the end of a block.
    return !mayEndExpression(m_previous);
}
