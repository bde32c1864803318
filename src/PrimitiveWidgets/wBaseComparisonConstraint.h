#ifndef WBASECOMPARISONCONSTRAINT_H
#define WBASECOMPARISONCONSTRAINT_H

#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class wBaseComparisonConstraint;
}

// One comparison of a constraint's condition: an operator and a value. A text value is
// written as a quoted string literal; a number value must read as a number, so that no
// typed value can add anything to the condition but a constant.
class wBaseComparisonConstraint : public QWidget
{
    Q_OBJECT

public:
    explicit wBaseComparisonConstraint(QWidget *parent = nullptr);
    ~wBaseComparisonConstraint() override;

    void setTypeConstrain(QVariant::Type n_type);
    QVariant::Type getTypeConstrain() const;

    // True for a text row, and for a number row whose value reads as a finite number.
    bool hasValidValue() const;
    // " <operator> <value> ", the value as a literal of the body's script language.
    QString getBaseComparison() const;

    // The number a number row's text stands for; false when it is not one.
    static bool readNumber(const QString &n_text, double &n_number);
    // The text as a double-quoted string literal of the body's script language.
    static QString quotedText(const QString &n_text);

private:
    QString valueLiteral() const;

    std::unique_ptr<Ui::wBaseComparisonConstraint> ui;
    QVariant::Type m_type = QVariant::Double;
};

#endif // WBASECOMPARISONCONSTRAINT_H
