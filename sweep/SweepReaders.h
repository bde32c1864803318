// The ways a body reads what it put on its object: every built-in given the object, and the
// language's own reads.
#ifndef SWEEPREADERS_H
#define SWEEPREADERS_H

#include "SweepFunctions.h"

#include <QString>
#include <QVector>

// A reader is a statement about the object `o`. Every built-in function is a reader of each place
// it takes a value in: its this and each of its first arguments (as many as it declares, at least
// one and at most three), holding the object itself or an array holding it as its only item, the
// other places holding undefined or an empty function (a callback to call); constructors are also
// called with new. Beside them, the language's own reads that take the object as a whole (its
// text, its number, a comparison, an array of it made a text, its JSON, a walk over its names, a
// throw of it, a name made of it), and for every name the reads that name it (a read, a write, a
// call, an increment) and the built-ins that look up on the object a name they are
// given, given that name.
class SweepReaders
{
public:
    struct Reader
    {
        QString text;
        // The built-in it calls, or empty for the language's own.
        QString function;
        // The same call with a name in the place after the object's, written KEY_PLACE: where a
        // built-in reads on the object the name it is given (hasOwnProperty,
        // Object.getOwnPropertyDescriptor), it reads there each name it is given.
        QString keyed;
    };
    static const QString KEY_PLACE;

    // What a reader that names a name does with it.
    enum Lookup { Read = 1, Write = 2, Delete = 4, Call = 8 };

    struct NamedReader
    {
        QString text;
        int lookups;
    };

    // The readers the measurement tries.
    static QVector<Reader> measured(const QVector<SweepFunctions::Function> &n_functions);
    // The readers that name n_name, written as n_key in script text.
    static QVector<NamedReader> naming(const QString &n_key);
    // A name as a body writes it: an index as a number, any other name as a text.
    static QString key(const QString &n_name);
};

#endif // SWEEPREADERS_H
