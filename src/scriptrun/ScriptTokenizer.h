// The one reader of script text: its tokens as the script engine's lexer reads them.
#ifndef SCRIPTTOKENIZER_H
#define SCRIPTTOKENIZER_H

#include <QString>
#include <QVector>

// The tokens of a script text as the script engine's lexer reads them, one after another.
//
// Every part of the program that reads script text reads it here, so that all of them agree
// with the engine on where a comment, a text, a regular expression, a number or a name starts
// and ends, and on the line each stands on (docs/relation-runs.md, "The reading of script text").
class ScriptTokenizer
{
public:
    enum class Kind {
        // The end of the text.
        End,
        // A name, keywords among them: Token::text holds it with its escapes decoded.
        Name,
        Number,
        // A text in quotes.
        String,
        // A regular expression literal with its flags.
        Pattern,
        // One of the engine's punctuators: Token::punctuator names it.
        Punctuator,
        // What the engine refuses to read: a character that starts no token, a text, comment or
        // regular expression without its end, a bad escape in a name, a number without its
        // digits or followed at once by a name.
        Invalid
    };

    struct Token
    {
        Kind kind = Kind::End;
        // Where it stands in the text given: from start up to end.
        int start = 0;
        int end = 0;
        // The lines of its first and of its last character.
        int line = 0;
        int endLine = 0;
        // Whether a line ended between the token before and this one, outside comments of the
        // form /* */: the engine counts the lines such a comment holds, but does not end a
        // statement at one of them.
        bool lineBefore = false;
        // For a name: whether it was written with an escape, which makes it no keyword.
        bool escaped = false;
        // For a closing parenthesis: whether it closes the condition of if, while, for or with,
        // after which a slash starts a regular expression.
        bool closesCondition = false;
        // A name as the engine reads it.
        QString text;
        // A punctuator's text, one of the engine's; nullptr for other tokens.
        const char *punctuator = nullptr;

        // Whether this is the punctuator or the keyword n_text.
        bool is(const char *n_text) const;
        // Whether this is the keyword n_word: a name written without an escape.
        bool isKeyword(const char *n_word) const;
        // Whether this name refers to the variable n_name: a reserved word written without an
        // escape is the word, whatever variable has its name, and this is never a variable.
        bool refersTo(const QString &n_name) const;
    };

    // The tokenizer of n_text, whose first line is counted as n_firstLine.
    explicit ScriptTokenizer(const QString &n_text, int n_firstLine = 1);

    // The next token; End at the end of the text, and for ever after.
    Token next();

    // Whether the engine ends a line at n_char.
    static bool isLineEnd(QChar n_char);
    // Whether n_word is one of the engine's reserved words, which written without an escape is
    // never a name.
    static bool isReservedWord(const QString &n_word);
    // Whether an expression can end with n_token, so that a slash after it divides.
    static bool mayEndExpression(const Token &n_token);
    // n_text without U+FEFF, which the engine reads as if it were not there.
    static QString withoutByteOrderMarks(const QString &n_text);

private:
    QChar at(int n_at) const { return n_at < m_text.size() ? m_text.at(n_at) : QChar(); }
    // The length of the line end at n_at, 0 where none stands.
    int lineEndAt(int n_at) const;
    bool startsComment() const;
    // Skips whitespace, line ends and comments up to the next token; false where a comment
    // does not end.
    bool skipToToken(Token *n_token);
    void readName(Token *n_token);
    void readNumber(Token *n_token);
    void readString(Token *n_token);
    void readPattern(Token *n_token);
    void readPunctuator(Token *n_token);
    bool slashStartsPattern() const;
    // The digits from m_at on that n_isDigit takes; how many.
    template <typename IsDigit> int skipDigits(IsDigit n_isDigit);

    // The text read, without U+FEFF; m_original maps each of its positions, and its end, to the
    // text given where that held one.
    QString m_text;
    QVector<int> m_original;
    int m_at = 0;
    int m_line;
    // Whether only whitespace stands between the last line end (or the text's start) and here.
    bool m_lineStart = true;
    // The token read before, and whether each parenthesis open now opens a condition.
    Token m_previous;
    QVector<bool> m_openParentheses;
};

#endif // SCRIPTTOKENIZER_H
