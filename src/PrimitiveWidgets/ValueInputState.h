#ifndef VALUEINPUTSTATE_H
#define VALUEINPUTSTATE_H

#include <QString>
#include <QVariant>

class QLineEdit;

// What a typed value input holds and how it reacts to its setters: the text and its colour, the
// default, previous and hint texts, the two flags, and the tick of the parameter's wanted box. A
// test tab keeps one for every parameter and gives its row a field and a box only while the row
// is in sight, so an input nobody looks at costs a few strings. While a line edit shows the
// state, every text and colour goes through that line edit, whose owner hands each change of its
// text back to textChanged; so an input answers alike whether it was shown or not when a run
// wrote into it.
class ValueInputState
{
public:
    explicit ValueInputState(const QString &n_uid = QString());

    void setUID(const QString &n_uid);
    QString getUID() const;

    void setAllowedType(QVariant::Type n_type, const QString &n_hint);
    QVariant::Type getAllowedType() const;
    QString getHint() const;

    void setValue(const QString &n_value);
    QString getValue() const;
    void setDefaultValue(const QString &n_value);
    void setResultValue(const QString &n_value);
    void setPreviousValue();
    QString getPreviousValue();
    void clearContents();

    bool isEmpty() const;
    bool checkType() const;
    bool getResultFlag() const;
    bool isChanged() const;

    void setWanted(bool n_wanted);
    bool isWanted() const;

    // The reaction to every change of the text, typed or set.
    void textChanged(const QString &n_text);

    // From now on n_line shows the text and its colour.
    void showIn(QLineEdit *n_line);
    // Takes the text back from n_line, when it is the one showing the state.
    void stopShowingIn(QLineEdit *n_line);

private:
    QString text() const;
    void putText(const QString &n_text);
    void clearText();
    void putColour(Qt::GlobalColor n_colour);
    void applyColour() const;

    // What a line edit keeps of a longer text.
    static const int LINE_MAX_LENGTH = 32767;

    QLineEdit *m_line = nullptr;
    QString m_uid;
    QVariant::Type m_allowedType = QVariant::Invalid;
    QString m_hint;
    bool m_resultFlag = false;
    bool m_changedFlag = false;
    QString m_defaultValue;
    QString m_previousValue;
    QString m_text;
    // The palette of a line edit is left alone until a colour is set.
    bool m_coloured = false;
    Qt::GlobalColor m_colour = Qt::black;
    bool m_wanted = false;
};

#endif // VALUEINPUTSTATE_H
