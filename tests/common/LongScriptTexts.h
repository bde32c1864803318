#ifndef LONGSCRIPTTEXTS_H
#define LONGSCRIPTTEXTS_H

// Script statements that build long texts fast, for the suites that hand them to a run.

#include <QString>

namespace LongScriptTexts {

// var s: a text of 2^n characters (n at least 12), 4,096 characters joined at once and
// doubled. The engine holds it as a few thousand pieces, so making it whole costs a copy.
inline QString textOf(int n_power)
{
    return QStringLiteral("var s = new Array(4097).join('x'); "
                          "for (var i = 12; i < %1; i++) { s = s + s; } ")
        .arg(n_power);
}

// var s: a text of 2^n characters held as 2^n pieces of one character. Its length is at hand,
// its characters only after all the pieces are walked; past 2^30 it cannot be made at all.
inline QString doubledOf(int n_power)
{
    return QStringLiteral("var s = 'x'; for (var i = 0; i < %1; i++) { s = s + s; } ")
        .arg(n_power);
}

// var k: an array of n copies of s, built by doubling in a few statements.
inline QString copiesOf(int n_count)
{
    return QStringLiteral("var k = [s]; while (k.length < %1) { k = k.concat(k); } "
                          "k.length = %1; ")
        .arg(n_count);
}

} // namespace LongScriptTexts

#endif // LONGSCRIPTTEXTS_H
