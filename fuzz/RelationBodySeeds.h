#ifndef RELATIONBODYSEEDS_H
#define RELATIONBODYSEEDS_H

#include <QString>

// The seed inputs of the relation body fuzzer: the choices that make RelationBodyGrammar write
// the hostile bodies of the test tables, each with the text it must write. Written afresh by
// every fuzz run, so that a grammar changed since cannot leave the seeds writing other bodies:
// a seed whose text differs fails the writing.
class RelationBodySeeds
{
public:
    // Writes one file per seed into n_directory; false, with the difference printed, when a
    // seed does not write its text, a seed meant to be compared with a bare engine is not, or a
    // file cannot be written.
    static bool write(const QString &n_directory);

private:
    RelationBodySeeds() = delete;
};

#endif // RELATIONBODYSEEDS_H
