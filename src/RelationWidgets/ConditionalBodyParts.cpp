#include "ConditionalBodyParts.h"

#include <QRegularExpression>

namespace {

// Index just past the string literal that starts at n_at (quote included), or the text's
// length when it is not closed.
int skipString(const QString &n_text, int n_at)
{
    const QChar quote = n_text.at(n_at);
    int i = n_at + 1;
    while (i < n_text.size()) {
        const QChar c = n_text.at(i);
        if (c == QLatin1Char('\\')) {
            i += 2;
            continue;
        }
        if (c == quote)
            return i + 1;
        ++i;
    }
    return n_text.size();
}

// Index of the bracket that closes the one at n_open, brackets inside strings passed over;
// -1 when it is never closed.
int matchingBracket(const QString &n_text, int n_open)
{
    const QChar open = n_text.at(n_open);
    const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('}');
    int depth = 0;
    int i = n_open;
    while (i < n_text.size()) {
        const QChar c = n_text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skipString(n_text, i);
            continue;
        }
        if (c == open) {
            ++depth;
        } else if (c == close && --depth == 0) {
            return i;
        }
        ++i;
    }
    return -1;
}

int skipBlanks(const QString &n_text, int n_at)
{
    while (n_at < n_text.size() && n_text.at(n_at).isSpace())
        ++n_at;
    return n_at;
}

// The text of a branch block without its closing statement separator: the editors write
// "THEN;" into the block, a hand-written block may end with "; ".
QString branchText(const QString &n_block)
{
    static const QRegularExpression closingSeparator(QStringLiteral(";\\s*$"));
    QString text = n_block;
    const QRegularExpressionMatch match = closingSeparator.match(text);
    if (match.hasMatch())
        text.truncate(match.capturedStart());
    return text;
}

} // namespace

ConditionalBodyParts ConditionalBodyParts::cut(const QString &n_body)
{
    ConditionalBodyParts parts;
    if (cutTolerantly(n_body, &parts))
        return parts;
    return cutByPositions(n_body);
}

QString ConditionalBodyParts::join(
    const QString &n_condition, const QString &n_then, const QString &n_else)
{
    return QStringLiteral("if (") + n_condition + QStringLiteral(") {") + n_then
        + QStringLiteral(";} else {") + n_else + QStringLiteral(";}");
}

bool ConditionalBodyParts::cutTolerantly(const QString &n_body, ConditionalBodyParts *n_parts)
{
    int at = skipBlanks(n_body, 0);
    if (!n_body.midRef(at).startsWith(QLatin1String("if")))
        return false;
    at = skipBlanks(n_body, at + 2);
    if (at >= n_body.size() || n_body.at(at) != QLatin1Char('('))
        return false;
    const int conditionEnd = matchingBracket(n_body, at);
    if (conditionEnd < 0)
        return false;
    const QString condition = n_body.mid(at + 1, conditionEnd - at - 1);

    const int thenOpen = skipBlanks(n_body, conditionEnd + 1);
    if (thenOpen >= n_body.size() || n_body.at(thenOpen) != QLatin1Char('{'))
        return false;

    // The else part runs from "else {" to the last "}" of the body.
    static const QRegularExpression trailing(QStringLiteral("\\}\\s*$"));
    const QRegularExpressionMatch last = trailing.match(n_body);
    if (!last.hasMatch())
        return false;
    const int bodyClose = last.capturedStart();

    static const QRegularExpression elseKeyword(QStringLiteral("\\s*else\\s*\\{"));
    auto elseAfter = [&](int n_thenClose, ConditionalBodyParts *n_result) {
        const QRegularExpressionMatch keyword = elseKeyword.match(n_body, n_thenClose + 1,
            QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (!keyword.hasMatch() || keyword.capturedEnd() > bodyClose)
            return false;
        n_result->condition = condition;
        n_result->thenPart = branchText(n_body.mid(thenOpen + 1, n_thenClose - thenOpen - 1));
        n_result->elsePart
            = branchText(n_body.mid(keyword.capturedEnd(), bodyClose - keyword.capturedEnd()));
        return true;
    };

    // A then block with balanced braces; failing that, the last "} else {" of the body.
    const int thenClose = matchingBracket(n_body, thenOpen);
    if (thenClose > 0 && elseAfter(thenClose, n_parts))
        return true;
    static const QRegularExpression elseSeparator(QStringLiteral("\\}\\s*else\\s*\\{"));
    QRegularExpressionMatchIterator separators = elseSeparator.globalMatch(n_body, thenOpen);
    int lastSeparator = -1;
    while (separators.hasNext())
        lastSeparator = separators.next().capturedStart();
    return lastSeparator > 0 && elseAfter(lastSeparator, n_parts);
}

// Positions of the first "(", the first "{" and so on, as bodies were always cut: a text of
// another shape still lands in the three fields, where the user sees it.
ConditionalBodyParts ConditionalBodyParts::cutByPositions(const QString &n_body)
{
    ConditionalBodyParts parts;
    QString s = n_body;
    const int p = s.indexOf(QLatin1Char('('));
    const int q = s.indexOf(QLatin1Char('{'));
    parts.condition = s.mid(p + 1, q - p - 3);

    s = s.mid(q, s.size() - q - 1);
    const int c = s.indexOf(QLatin1Char('{'));
    const int d = s.indexOf(QLatin1Char('}'));
    parts.thenPart = s.mid(c + 1, d - c - 2);

    s = s.mid(d, s.size() - d);
    const int e = s.indexOf(QLatin1Char('{'));
    const int f = s.lastIndexOf(QLatin1Char(';'));
    parts.elsePart = s.mid(e + 1, f - e - 1);
    return parts;
}
