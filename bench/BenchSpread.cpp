// The median, the range and the verdict of a figure over several runs of a mode.
#include "BenchSpread.h"

#include <algorithm>

Spread Spread::of(QVector<double> n_values)
{
    Spread spread;
    spread.runs = n_values.size();
    if (n_values.isEmpty())
        return spread;
    std::sort(n_values.begin(), n_values.end());
    const int middle = n_values.size() / 2;
    spread.median = n_values.size() % 2 == 1
        ? n_values.at(middle)
        : (n_values.at(middle - 1) + n_values.at(middle)) / 2;
    spread.least = n_values.first();
    spread.greatest = n_values.last();
    return spread;
}

Spread::Verdict Spread::against(double n_limit, Limit n_fails) const
{
    const auto within = [&](double n_value) {
        return n_fails == Limit::Reached ? n_value < n_limit : n_value <= n_limit;
    };
    if (within(greatest))
        return Verdict::Met;
    return within(least) ? Verdict::WithinNoise : Verdict::NotMet;
}

QString Spread::text(int n_decimals) const
{
    const QString median = QString::number(this->median, 'f', n_decimals);
    if (runs < 2)
        return median;
    return QStringLiteral("%1 (%2-%3)")
        .arg(median, QString::number(least, 'f', n_decimals),
            QString::number(greatest, 'f', n_decimals));
}

QString verdictText(Spread::Verdict n_verdict)
{
    switch (n_verdict) {
    case Spread::Verdict::Met:
        return QStringLiteral("met");
    case Spread::Verdict::WithinNoise:
        return QStringLiteral("within noise");
    case Spread::Verdict::NotMet:
    default:
        return QStringLiteral("not met");
    }
}
