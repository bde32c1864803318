#include "LineLengthLimit.h"

#include <QLineEdit>

#include <limits>

LineLengthLimit::LineLengthLimit(QLineEdit *n_field, int n_limit)
    : QValidator(n_field)
    , m_field(n_field)
    , m_limit(n_limit)
    , m_allowed(n_limit)
{
    m_field->setMaxLength(m_limit);
    m_field->setValidator(this);
    connect(m_field, &QLineEdit::textChanged, this, &LineLengthLimit::follow);
}

void LineLengthLimit::setText(const QString &n_text)
{
    m_allowed = qMax(m_limit, n_text.size());
    m_field->setMaxLength(m_allowed);
    m_field->setText(n_text);
}

// A refused edit is taken back by the field, as a key typed past the maximum length is.
QValidator::State LineLengthLimit::validate(QString &n_input, int &) const
{
    return n_input.size() <= m_allowed ? Acceptable : Invalid;
}

void LineLengthLimit::holdAnyLength(QLineEdit *n_field)
{
    n_field->setMaxLength(std::numeric_limits<int>::max());
}

void LineLengthLimit::follow(const QString &n_text)
{
    m_allowed = qMax(m_limit, n_text.size());
}
