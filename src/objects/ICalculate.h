#ifndef ICALCULATE_H
#define ICALCULATE_H

// Calculation of a rule or a constraint. Implementations keep m_calculated themselves and
// return at once while it is set, so a chain never runs one element twice.
class ICalculate
{
public:
    ICalculate() = default;
    ICalculate(const ICalculate &n_other) = default;
    ICalculate &operator=(const ICalculate &n_other) = default;
    virtual ~ICalculate() = default;

    virtual bool calculate() = 0;

    bool isCalculated() const { return m_calculated; }

protected:
    bool m_calculated = false;
};

#endif // ICALCULATE_H
