#ifndef VALUEINPUTHINTS_H
#define VALUEINPUTHINTS_H

#include <QString>
#include <QVariant>

// The hint texts that an empty value input shows, read in the current language when the hints
// are made, so that a whole tree of inputs is given its hints with one look-up.
class ValueInputHints
{
public:
    ValueInputHints();

    // The number hint for Double, the text hint for every other type.
    QString forType(QVariant::Type n_type) const;

private:
    static const int NUMBER_HINT_OFFSET = 6;
    static const int TEXT_HINT_OFFSET = 7;

    QString m_numberHint;
    QString m_textHint;
};

#endif // VALUEINPUTHINTS_H
