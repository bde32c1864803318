#ifndef CL_MATHFORMULAPARSER_H
#define CL_MATHFORMULAPARSER_H

#include <QList>
#include <QObject>
#include <QString>

// Checks the body of a relation typed into a relation editor: a plain formula
// "output = expression", an if-then-else clause or the condition of a constraint. A check
// finds the input and output variables, refuses what the form does not allow (each refusal
// shown at once in a message box), runs the text once on a scratch script engine with every
// variable set to 1, and for a clause or a constraint builds the script text to be stored.
// One object serves one check: its flag only falls and its lists only grow.
class cl_mathFormulaParser : public QObject
{
    Q_OBJECT

public:
    explicit cl_mathFormulaParser(QObject *parent = nullptr);

    bool simpleFormulaRelation(QString n_formula);
    bool IfThenElseRelation(QString n_condition, QString n_thenPart, QString n_elsePart);
    bool constraintRelation(QString n_condition);

    bool getFlagState() const;
    QList<QString> getInputVariables() const;
    QList<QString> getOutputVariables() const;
    QString getWholeString() const;

    bool simpleFormulaFirstStep(QString n_text);
    bool simpleFormulaSecondStep(QString n_text);
    bool analyzeLeftPart(QString *n_leftPart);
    bool analyzeRightPart(QString *n_text, bool n_operatorsAllowed);
    bool IfAndOrPartsParser(QString n_clause);
    bool IfFormulaParse(QString n_condition);

private:
    void showMessage(const QString &n_text) const;
    void refuseComma();
    QString errorText(int n_offset) const;

    bool m_flag = true;
    QList<QString> m_reservedWords;
    QList<QString> m_forbiddenOperators;
    QList<QString> m_ifVariables;
    QList<QString> m_inputVariables;
    QList<QString> m_outputVariables;
    QString m_splitText;
    QString m_formula;
    QString m_wholeString;

    int m_errorBeginKey = 0;
    const int m_titleKey = 1;
    const int m_leftPartKey = 50;
    const int m_leftPartDetailKey = 51;
    const int m_latinOnlyKey = 60;
    const int m_forbiddenSymbolKey = 70;
    const int m_outputInIfKey = 90;
    const int m_noComparisonKey = 100;
    const int m_overlapKey = 151;
    const int m_timeLimitKey = 290;
};

#endif // CL_MATHFORMULAPARSER_H
