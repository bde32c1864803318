// The try and throw statements of a script text, and the lines the engine reports for their throws.
#ifndef SCRIPTTEXTOUTLINE_H
#define SCRIPTTEXTOUTLINE_H

#include "ScriptTokenizer.h"

#include <QString>
#include <QVector>

// The try and throw statements of a script text, found from its tokens (ScriptTokenizer), with the
// lines on which the script engine reports the throws that a statement hook cannot place: the
// hidden throw at the end of a finally block that passes a pending exception on, and a throw
// statement spanning several lines. The engine takes those lines from the code it compiled,
// so they are asked of an engine that runs a copy of the statement made to throw at once
// (EngineLine).
//
// Lines are counted as the engine counts them, from the line number the text was given
// (docs/relation-runs.md, "The reading of script text").
class ScriptTextOutline
{
public:
    // The line on which an engine reports the uncaught exception of n_copy, a text that throws
    // 1 at once, given n_firstLine as the line it starts on; n_fallback when it cannot tell.
    using EngineLine = int (*)(const QString &n_copy, int n_firstLine, int n_fallback);

    ScriptTextOutline(const QString &n_text, int n_firstLine);

    // Whether a text has statements an outline tells anything about.
    static bool isWorthOutlining(const QString &n_text);

    // The try statement whose finally block takes an exception raised on n_line (n_after < 0),
    // or passed on at the end of the finally block of the try statement n_after; -1 when a
    // catch block takes it first or no handler of this text does.
    int finallyTaking(int n_line, int n_after) const;
    // Whether a statement of the finally block of the try statement n_try stands on n_line.
    bool isInFinallyBlock(int n_try, int n_line) const;
    // Whether the try statement n_inner lies within the finally block of n_outer.
    bool isWithinFinallyOf(int n_inner, int n_outer) const;
    // The line the engine reports for the exception passed on at the end of the finally
    // block of the try statement n_try.
    int rethrowLine(int n_try, EngineLine n_engineLine) const;

    // Whether a throw statement starts on n_line; *n_lastLine is then the line its
    // expression ends on.
    bool hasThrowStatementAt(int n_line, int *n_lastLine) const;
    // The line the engine reports for what the throw statement starting on n_line throws.
    int throwLine(int n_line, EngineLine n_engineLine) const;

private:
    using Token = ScriptTokenizer::Token;
    // A block by the tokens of its braces; open < 0 for a block the statement lacks.
    struct Block
    {
        int open = -1;
        int close = -1;
    };
    struct TryStatement
    {
        int tryToken;
        Block tryBlock;
        Block catchBlock;
        Block finallyBlock;
    };
    struct ThrowStatement
    {
        int throwToken;
        int lastToken;
    };

    void tokenize(int n_firstLine);
    void matchBrackets();
    void findStatements();
    int expressionEnd(int n_first) const;

    bool is(int n_token, const char *n_text) const;
    bool endsExpression(int n_token) const;
    bool continuesExpression(int n_token) const;
    bool blockHasLine(const Block &n_block, int n_line) const;
    bool blockHasToken(const Block &n_block, int n_token) const;
    int throwAt(int n_line) const;

    // n_text with every character outside [n_from, n_to) blanked, lines kept.
    QString keptOnly(int n_from, int n_to) const;
    int engineLine(EngineLine n_engineLine, const QString &n_probe, int n_fallback) const;

    QString m_text;
    int m_firstLine;
    QVector<Token> m_tokens;
    QVector<int> m_match;
    QVector<TryStatement> m_tries;
    QVector<ThrowStatement> m_throws;
};

#endif // SCRIPTTEXTOUTLINE_H
