#include "BreakableText.h"

#include <QTextBoundaryFinder>
#include <QVector>

namespace {
const QChar ZERO_WIDTH_SPACE(0x200B);
}

QString BreakableText::of(const QString &n_text, int n_longestRun, int n_breakEvery)
{
    QString breakable;
    breakable.reserve(n_text.size());
    QVector<QStringRef> run;
    const auto endRun = [&]() {
        const bool breaks = run.size() > n_longestRun;
        for (int i = 0; i < run.size(); ++i) {
            if (breaks && i > 0 && i % n_breakEvery == 0)
                breakable += ZERO_WIDTH_SPACE;
            breakable += run.at(i);
        }
        run.clear();
    };
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, n_text);
    int start = 0;
    for (int end = characters.toNextBoundary(); end != -1; end = characters.toNextBoundary()) {
        const QStringRef character = n_text.midRef(start, end - start);
        if (character.at(0).isSpace()) {
            endRun();
            breakable += character;
        } else {
            run.append(character);
        }
        start = end;
    }
    endRun();
    return breakable;
}
