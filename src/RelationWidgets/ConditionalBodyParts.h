#ifndef CONDITIONALBODYPARTS_H
#define CONDITIONALBODYPARTS_H

#include <QString>

// The three texts of a stored conditional body "if (IF) {THEN;} else {ELSE;}". Bodies are read
// tolerantly (blanks around the keywords and brackets, brackets inside the condition, braces
// and strings inside the branches), so that every body the editors write comes back as the
// texts it was built from; a text of another shape is cut by fixed positions instead.
class ConditionalBodyParts
{
public:
    static ConditionalBodyParts cut(const QString &n_body);

    // "if (" + condition + ") {" + then + ";} else {" + else + ";}"
    static QString join(const QString &n_condition, const QString &n_then, const QString &n_else);

    QString condition;
    QString thenPart;
    QString elsePart;

private:
    static bool cutTolerantly(const QString &n_body, ConditionalBodyParts *n_parts);
    static ConditionalBodyParts cutByPositions(const QString &n_body);
};

#endif // CONDITIONALBODYPARTS_H
