#include "ScriptNumberSort.h"

#include "ScriptBuiltinReplacement.h"
#include "ScriptValueText.h"

#include <QScriptEngine>
#include <QScriptString>
#include <QScriptValueIterator>

#include <cstring>

namespace {

// How many items are read or written, and how many moves the merge makes, between two looks at
// the bound.
constexpr quint32 LOOK_EVERY = 4096;
constexpr quint64 MOVES_BETWEEN_LOOKS = 65536;

// Up to this length an array's slots are read one by one; a longer one cannot be dense within
// the memory and the time a run has, and its items are found among its own names.
constexpr quint32 LONGEST_SCANNED = 1U << 26;

// The tokens of a function's text as the engine writes it, whitespace and comments left out:
// names, and the punctuation a plain difference holds.
class FunctionTokens
{
public:
    enum class Kind { End, Name, Open, Close, Comma, OpenBody, CloseBody, Minus, Semicolon };

    struct Token
    {
        Kind kind = Kind::End;
        QStringView text;
        // Whether a line ended before it.
        bool lineBefore = false;

        bool isName(QLatin1String n_name) const { return kind == Kind::Name && text == n_name; }
    };

    explicit FunctionTokens(QStringView n_text)
        : m_text(n_text)
    {
    }

    // The next token; End at the end of the text, or where a character stands that no plain
    // difference holds.
    Token next()
    {
        Token token;
        token.lineBefore = skipSpace();
        if (m_at >= m_text.size()) {
            return token;
        }
        const qsizetype start = m_at;
        if (isNameStart(m_text.at(m_at))) {
            while (m_at < m_text.size() && isNamePart(m_text.at(m_at))) {
                ++m_at;
            }
            token.kind = Kind::Name;
            token.text = m_text.mid(start, m_at - start);
            return token;
        }
        switch (m_text.at(m_at++).unicode()) {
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
            token.kind = Kind::Minus;
            break;
        case ';':
            token.kind = Kind::Semicolon;
            break;
        default:
            break;
        }
        return token;
    }

private:
    static bool isNameStart(QChar n_char)
    {
        return n_char.isLetter() || n_char == QLatin1Char('_') || n_char == QLatin1Char('$');
    }
    static bool isNamePart(QChar n_char) { return isNameStart(n_char) || n_char.isDigit(); }
    static bool isLineEnd(QChar n_char)
    {
        return n_char == QLatin1Char('\n') || n_char == QLatin1Char('\r') || n_char == QChar(0x2028)
            || n_char == QChar(0x2029);
    }

    // Skips whitespace and comments; whether a line ended among them.
    bool skipSpace()
    {
        bool line = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            const QChar following = m_at + 1 < m_text.size() ? m_text.at(m_at + 1) : QChar();
            if (isLineEnd(c)) {
                line = true;
                ++m_at;
            } else if (c.isSpace()) {
                ++m_at;
            } else if (c == QLatin1Char('/') && following == QLatin1Char('/')) {
                while (m_at < m_text.size() && !isLineEnd(m_text.at(m_at))) {
                    ++m_at;
                }
            } else if (c == QLatin1Char('/') && following == QLatin1Char('*')) {
                m_at += 2;
                while (m_at < m_text.size()
                    && !(m_text.at(m_at) == QLatin1Char('*') && m_at + 1 < m_text.size()
                        && m_text.at(m_at + 1) == QLatin1Char('/'))) {
                    line = line || isLineEnd(m_text.at(m_at));
                    ++m_at;
                }
                m_at += 2;
            } else {
                break;
            }
        }
        return line;
    }

    const QStringView m_text;
    qsizetype m_at = 0;
};

using Token = FunctionTokens::Token;
using Kind = FunctionTokens::Kind;

// Whether the tokens after "return" are the two names' difference, in parentheses or not, up to
// the end of the body.
bool returnsDifference(FunctionTokens *n_tokens, QStringView n_first, QStringView n_second)
{
    // The first name, the minus and the second name, in this order and nothing else.
    int operands = 0;
    int open = 0;
    Kind previous = Kind::End;
    for (Token token = n_tokens->next();; token = n_tokens->next()) {
        // A line ended right after return ends the statement there.
        if (previous == Kind::End && token.lineBefore) {
            return false;
        }
        switch (token.kind) {
        case Kind::Open:
            // After a name or a closing parenthesis, it would be a call.
            if (previous == Kind::Name || previous == Kind::Close) {
                return false;
            }
            ++open;
            break;
        case Kind::Close:
            if (--open < 0) {
                return false;
            }
            break;
        case Kind::Semicolon:
        case Kind::CloseBody:
            if (open != 0 || operands != 3) {
                return false;
            }
            if (token.kind == Kind::Semicolon) {
                token = n_tokens->next();
            }
            return token.kind == Kind::CloseBody && n_tokens->next().kind == Kind::End;
        case Kind::Name:
        case Kind::Minus:
            if ((operands == 0 && token.kind == Kind::Name && token.text == n_first)
                || (operands == 1 && token.kind == Kind::Minus)
                || (operands == 2 && token.kind == Kind::Name && token.text == n_second)) {
                ++operands;
                break;
            }
            return false;
        default:
            return false;
        }
        previous = token.kind;
    }
}

bool isArgumentName(const Token &n_token)
{
    return n_token.kind == Kind::Name && !n_token.isName(QLatin1String("arguments"))
        && !n_token.isName(QLatin1String("eval")) && !n_token.isName(QLatin1String("return"))
        && !n_token.isName(QLatin1String("function"));
}

// The engine's C library's sort: a merge sort that splits a run at its half, the first half the
// shorter, and takes the first run's item where two compare equal.
class NumberMerge
{
public:
    NumberMerge(std::vector<double> *n_numbers, const std::function<bool()> &n_isOver)
        : m_numbers(*n_numbers)
        , m_isOver(n_isOver)
        , m_merged(n_numbers->size())
    {
    }

    bool run() { return sortRun(m_numbers.data(), m_numbers.size()); }

private:
    // The engine's comparison of two numbers: NaN equals anything, and so do 0 and -0.
    static int compare(double n_left, double n_right)
    {
        return int(n_left > n_right) - int(n_left < n_right);
    }

    bool sortRun(double *n_run, std::size_t n_count)
    {
        if (n_count <= 1) {
            return true;
        }
        const std::size_t firstCount = n_count / 2;
        return sortRun(n_run, firstCount) && sortRun(n_run + firstCount, n_count - firstCount)
            && merge(n_run, firstCount, n_count - firstCount);
    }

    bool merge(double *n_run, std::size_t n_firstCount, std::size_t n_secondCount)
    {
        const std::size_t count = n_firstCount + n_secondCount;
        double *first = n_run;
        double *second = n_run + n_firstCount;
        double *merged = m_merged.data();
        while (n_firstCount > 0 && n_secondCount > 0) {
            if (compare(*first, *second) <= 0) {
                *merged++ = *first++;
                --n_firstCount;
            } else {
                *merged++ = *second++;
                --n_secondCount;
            }
            if (++m_moves == MOVES_BETWEEN_LOOKS) {
                m_moves = 0;
                if (m_isOver()) {
                    return false;
                }
            }
        }
        std::memcpy(merged, first, n_firstCount * sizeof(double));
        // What is left of the second run is in its place already.
        std::memcpy(n_run, m_merged.data(), (count - n_secondCount) * sizeof(double));
        return true;
    }

    std::vector<double> &m_numbers;
    const std::function<bool()> &m_isOver;
    std::vector<double> m_merged;
    quint64 m_moves = 0;
};

// The items of an array in the order the engine sorts them from: its slots in order, those of a
// sparse array as its own names list them; and where they stood.
class ArrayNumbers
{
public:
    explicit ArrayNumbers(QScriptValue n_array)
        : m_array(std::move(n_array))
        , m_engine(m_array.engine())
        , m_length(ScriptValueText::lengthOfArray(m_array))
    {
    }

    ScriptNumberSort::Outcome read()
    {
        if (m_length <= LONGEST_SCANNED) {
            // A long array may be sparse: only a short one is taken to fill its slots.
            m_numbers.reserve(qMin(m_length, LOOK_EVERY));
            m_slots.reserve(qMin(m_length, LOOK_EVERY));
            for (quint32 k = 0; k < m_length; ++k) {
                if (!take(k)) {
                    return m_outcome;
                }
            }
            return ScriptNumberSort::Outcome::Sorted;
        }
        QScriptValueIterator names(m_array);
        while (names.hasNext()) {
            names.next();
            bool isIndex = false;
            const quint32 k = names.scriptName().toArrayIndex(&isIndex);
            if (isIndex && k < m_length && !take(k)) {
                return m_outcome;
            }
        }
        return ScriptNumberSort::Outcome::Sorted;
    }

    std::vector<double> &numbers() { return m_numbers; }

    // Puts the sorted numbers in the first slots and empties the other slots that held one.
    bool write()
    {
        const quint32 count = quint32(m_numbers.size());
        for (quint32 i = 0; i < count; ++i) {
            if (i % LOOK_EVERY == 0 && ScriptBuiltinReplacement::stopsRunIfOver(m_engine)) {
                return false;
            }
            m_array.setProperty(i, QScriptValue(m_numbers[i]));
        }
        for (const quint32 k : m_slots) {
            if (k >= count) {
                m_array.setProperty(k, QScriptValue());
            }
        }
        return true;
    }

private:
    // Reads the slot k, an own value of the array's: an array's slots hold no accessors.
    bool take(quint32 n_slot)
    {
        if (++m_read % LOOK_EVERY == 0 && ScriptBuiltinReplacement::stopsRunIfOver(m_engine)) {
            m_outcome = ScriptNumberSort::Outcome::Stopped;
            return false;
        }
        const QScriptValue item = m_array.property(n_slot, QScriptValue::ResolveLocal);
        if (!item.isValid()) {
            return true;
        }
        if (!item.isNumber()) {
            m_outcome = ScriptNumberSort::Outcome::NotAllNumbers;
            return false;
        }
        m_numbers.push_back(item.toNumber());
        m_slots.push_back(n_slot);
        return true;
    }

    QScriptValue m_array;
    QScriptEngine *m_engine;
    const quint32 m_length;
    std::vector<double> m_numbers;
    std::vector<quint32> m_slots;
    quint32 m_read = 0;
    ScriptNumberSort::Outcome m_outcome = ScriptNumberSort::Outcome::Sorted;
};

} // namespace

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
    // function NAME(first, second) { return first - second; }, as the engine writes it.
    const QString written = text.toString();
    FunctionTokens tokens(written);
    if (!tokens.next().isName(QLatin1String("function"))) {
        return false;
    }
    Token token = tokens.next();
    if (token.kind == Kind::Name) {
        token = tokens.next();
    }
    const Token first = tokens.next();
    const Token comma = tokens.next();
    const Token second = tokens.next();
    return token.kind == Kind::Open && isArgumentName(first) && comma.kind == Kind::Comma
        && isArgumentName(second) && first.text != second.text && tokens.next().kind == Kind::Close
        && tokens.next().kind == Kind::OpenBody && tokens.next().isName(QLatin1String("return"))
        && returnsDifference(&tokens, first.text, second.text);
}

ScriptNumberSort::Outcome ScriptNumberSort::sort(QScriptValue n_array)
{
    QScriptEngine *engine = n_array.engine();
    ArrayNumbers items(std::move(n_array));
    const Outcome read = items.read();
    if (read != Outcome::Sorted) {
        return read;
    }
    const auto isOver = [engine]() { return ScriptBuiltinReplacement::stopsRunIfOver(engine); };
    if (!sortNumbers(&items.numbers(), isOver) || !items.write()) {
        return Outcome::Stopped;
    }
    return Outcome::Sorted;
}

bool ScriptNumberSort::sortNumbers(
    std::vector<double> *n_numbers, const std::function<bool()> &n_isOver)
{
    return NumberMerge(n_numbers, n_isOver).run();
}
