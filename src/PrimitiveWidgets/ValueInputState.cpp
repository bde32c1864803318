/*
 * Holds one input's text, colour and flags, so that a line edit is needed only while the input is
 * shown. While m_line is set, text() reads the line edit and putText(), clearText() and
 * putColour() write to it; otherwise m_text and m_colour stand alone. textChanged() holds the
 * reaction to a new text: it refreshes m_text and clears the result flag. showIn() hands text and
 * colour to a line edit, and stopShowingIn() takes the text back.
 */
#include "ValueInputState.h"

#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

namespace {

QString commasToDots(QString n_text)
{
    return n_text.replace(QLatin1Char(','), QLatin1Char('.'));
}

bool readsAsNumber(const QString &n_text)
{
    bool ok = false;
    n_text.toDouble(&ok);
    return ok;
}

} // namespace

ValueInputState::ValueInputState(const QString &n_uid)
    : m_uid(n_uid)
{
}

void ValueInputState::setUID(const QString &n_uid)
{
    m_uid = n_uid;
}

QString ValueInputState::getUID() const
{
    return m_uid;
}

void ValueInputState::setAllowedType(QVariant::Type n_type, const QString &n_hint)
{
    m_allowedType = n_type;
    m_hint = n_hint;
}

QVariant::Type ValueInputState::getAllowedType() const
{
    return m_allowedType;
}

QString ValueInputState::getHint() const
{
    return m_hint;
}

void ValueInputState::setValue(const QString &n_value)
{
    // Must be read before putText() replaces it; setPreviousValue() goes back to it.
    m_previousValue = text();
    putText(n_value);
}

QString ValueInputState::getValue() const
{
    if (m_allowedType == QVariant::Double)
        return commasToDots(text());
    return text();
}

void ValueInputState::setDefaultValue(const QString &n_value)
{
    if (n_value.isEmpty())
        return;
    putColour(Qt::blue);
    setValue(n_value);
    m_defaultValue = n_value;
    m_resultFlag = false;
}

void ValueInputState::setResultValue(const QString &n_value)
{
    // Coloured before the text is set, so that textChanged() can still turn an emptied input
    // black.
    putColour(Qt::red);
    setValue(n_value);
    // Set last, because textChanged() clears the flag.
    m_resultFlag = true;
}

void ValueInputState::setPreviousValue()
{
    putColour(Qt::black);
    // Calls putText() and not setValue(), so m_previousValue survives and a second call gives the
    // same text.
    putText(m_previousValue);
    m_resultFlag = false;
}

QString ValueInputState::getPreviousValue()
{
    // The stored text itself is rewritten, so a later setPreviousValue() shows points too.
    if (m_allowedType == QVariant::Double)
        m_previousValue = commasToDots(m_previousValue);
    return m_previousValue;
}

void ValueInputState::clearContents()
{
    clearText();
    // Set here as well, since putText() skips textChanged() when the text was already empty.
    putColour(Qt::black);
    m_resultFlag = false;
}

bool ValueInputState::isEmpty() const
{
    return text().trimmed().isEmpty();
}

bool ValueInputState::checkType() const
{
    const QString shown = text();
    if (shown.isEmpty() || m_allowedType == QVariant::String || readsAsNumber(shown))
        return true;
    const int comma = shown.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    // Only the first comma becomes a point: "1,5" passes as 1.5, while "1,000,5" becomes "1.000,5"
    // and fails.
    QString rebuilt = shown;
    rebuilt[comma] = QLatin1Char('.');
    return readsAsNumber(rebuilt);
}

bool ValueInputState::getResultFlag() const
{
    return m_resultFlag;
}

bool ValueInputState::isChanged() const
{
    return m_changedFlag;
}

void ValueInputState::setWanted(bool n_wanted)
{
    m_wanted = n_wanted;
}

bool ValueInputState::isWanted() const
{
    return m_wanted;
}

void ValueInputState::textChanged(const QString &n_text)
{
    m_text = n_text;
    m_resultFlag = false;
    if (n_text.isEmpty())
        putColour(Qt::black);
    m_changedFlag = n_text != m_defaultValue;
}

// The line edit is given the text without signalling a change: what it shows is no news to the
// state. A line edit may have shown another state before, so one that was never coloured gets
// the default palette back.
void ValueInputState::showIn(QLineEdit *n_line)
{
    m_line = n_line;
    if (!m_line)
        return;
    // A signal leading to textChanged() would clear the result flag of a value merely being shown.
    const QSignalBlocker blocker(m_line);
    m_line->setText(m_text);
    if (m_coloured)
        applyColour();
    else
        m_line->setPalette(QPalette());
}

void ValueInputState::stopShowingIn(QLineEdit *n_line)
{
    // A line edit that no longer shows this state cannot detach the one that does.
    if (!m_line || m_line != n_line)
        return;
    // Taken over before the pointer goes, as text() answers from m_text afterwards.
    m_text = m_line->text();
    m_line = nullptr;
}

QString ValueInputState::text() const
{
    return m_line ? m_line->text() : m_text;
}

// Without a line edit the text changes as a line edit's would: cut to what it keeps, and with
// the reaction only when it really changes.
void ValueInputState::putText(const QString &n_text)
{
    if (m_line) {
        m_line->setText(n_text);
        return;
    }
    const QString kept = n_text.left(LINE_MAX_LENGTH);
    if (kept != m_text)
        textChanged(kept);
}

void ValueInputState::clearText()
{
    if (m_line)
        m_line->clear();
    else
        putText(QString());
}

void ValueInputState::putColour(Qt::GlobalColor n_colour)
{
    m_colour = n_colour;
    // From here on showIn() applies m_colour, black included, in place of the default palette.
    m_coloured = true;
    if (m_line)
        applyColour();
}

void ValueInputState::applyColour() const
{
    // Needs m_line set, which both callers check first.
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(m_colour));
    m_line->setPalette(palette);
}
