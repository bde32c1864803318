#ifndef RELATIONBODYSEEDS_H
#define RELATIONBODYSEEDS_H

#include <QString>

// The seed inputs of the relation body fuzzer: the choices that make RelationBodyGrammar write
// the hostile bodies of the test tables, each with the text it must write. Written afresh by
// every fuzz run, so that a grammar changed since cannot leave the seeds writing other bodies:
// a seed whose text differs fails the writing. Each seed is marked quick or heavy where it is
// written, the mark measured once and kept, so that no machine or load decides which seeds start
// the share.
class RelationBodySeeds
{
public:
    // Writes one file per seed into n_directory, and the quick seeds' files, those that start
    // the corpus of the fuzz run's share, also into n_quickDirectory where it is given; false,
    // with the difference printed, when a seed does not write its text, a seed meant to be
    // compared with a bare engine is not, two seeds write one file, or a file cannot be written.
    static bool write(const QString &n_directory, const QString &n_quickDirectory = QString());

private:
    RelationBodySeeds() = delete;
};

#endif // RELATIONBODYSEEDS_H
