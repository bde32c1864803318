#ifndef RELATIONRUNOUTCOME_H
#define RELATIONRUNOUTCOME_H

#include <QString>
#include <QVariant>

// How one run of a relation body ended, as the program or a bare engine tells it.
struct RelationRunOutcome
{
    enum class Kind {
        // The output's value; an invalid one for no value.
        Value,
        // The text of an error the script did not catch.
        ScriptError,
        // The program refused the result for one of its limits.
        Refused,
        // The program stopped the run: at its bound, for want of memory, or for a text it
        // could not make.
        Stopped
    };

    Kind kind = Kind::Value;
    QVariant value;
    QString message;
};

#endif // RELATIONRUNOUTCOME_H
