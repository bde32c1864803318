// The median, the range and the verdict of a figure over several runs of a mode.
#include "BenchSpread.h"

#include <algorithm>

Spread Spread::of(QVector<double> n_values)
{
    Spread spread;
    // For no values the figures stay zero, so only runs tells this spread from one that measured
    // zero.
    spread.runs = n_values.size();
    if (n_values.isEmpty())
        return spread;
    std::sort(n_values.begin(), n_values.end());
    const int middle = n_values.size() / 2;
    // Of 1, 2, 4 and 9 the middle index is 2, and the median is (2 + 4) / 2 = 3.
    spread.median = n_values.size() % 2 == 1 ? n_values.at(middle)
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
    // With a goal of 5 that fails once passed, a greatest of 4.5 widens to 4.95 and is met. A
    // range of 4.6 to 5.4 is within noise, as 5.94 is past the goal but 4.6 / 1.1 = 4.18 is not. A
    // least of 5.6 still gives 5.09, which is not met.
    if (within(greatest * (1 + LOAD_NOISE)))
        return Verdict::Met;
    return within(least / (1 + LOAD_NOISE)) ? Verdict::WithinNoise : Verdict::NotMet;
}

QString Spread::text(int n_decimals) const
{
    return QString::number(median, 'f', n_decimals) + rangeText(n_decimals);
}

QString Spread::rangeText(int n_decimals) const
{
    if (runs < 2)
        return QString();
    return QStringLiteral(" (%1-%2)")
        .arg(QString::number(least, 'f', n_decimals), QString::number(greatest, 'f', n_decimals));
}

QString Spread::mark(double n_limit, Limit n_fails) const
{
    switch (against(n_limit, n_fails)) {
    case Verdict::Met:
        // A space rather than nothing, so that the text after the mark starts in the same column
        // for each verdict.
        return QStringLiteral(" ");
    case Verdict::WithinNoise:
        return QStringLiteral("?");
    case Verdict::NotMet:
    default:
        return QStringLiteral("*");
    }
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

QString verdictRule()
{
    return QStringLiteral("met where every run is within the goal by more than a tenth, not met "
                          "where every run is past it by more than a tenth, within noise "
                          "otherwise");
}

QString tableLine(QString n_line)
{
    while (n_line.endsWith(QLatin1Char(' ')))
        n_line.chop(1);
    return n_line + QLatin1Char('\n');
}
