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
// throw of it, a throw of an object whose line it is, a name made of it), and for every name the
// reads that name it (a read, a write, a call, an increment) and the built-ins that look up on
// the object a name they are given, given that name.
//
// And the program's own touches of a run's values, outside the script's evaluation, each made as
// a relation's run makes it (SweepEngines): the object taken out as the run's result, the object
// thrown out of the run (the program's report makes the error's text), and, on the global object
// alone, a name written as a relation's input. A bare engine is never asked for a result; it is
// given the input from outside as the program gives it, and its text of the error is its own.
class SweepReaders
{
public:
    // What the program itself does with the object after the script's statement.
    enum class Touch {
        // Nothing: the statement is the script's alone.
        None,
        // The statement assigns the object to the output b; the run takes b out and converts it.
        Result,
        // The statement throws the object out of the run; the run's report makes its text.
        Thrown,
        // No statement: the name is written on the global object as a relation's input, then set
        // to null as a run's end sets its names.
        Input,
    };

    struct Reader
    {
        QString text;
        // The built-in it calls, or empty for the language's own.
        QString function;
        // The same call with a name in the place after the object's, written KEY_PLACE: where a
        // built-in reads on the object the name it is given (hasOwnProperty,
        // Object.getOwnPropertyDescriptor), it reads there each name it is given.
        QString keyed;
        Touch touch = Touch::None;
    };
    static const QString KEY_PLACE;
    // The global name a body keeps what its reader threw under.
    static const QString CAUGHT;
    // The names of the body's own variables (what its reader threw, the name a walk is at), which
    // the global object's probe sees looked up as the body runs, and which no built-in reads.
    static const QStringList BODYS_OWN;
    // The reader that throws an object whose lineNumber is the object.
    static const QString LINE_THROWN;
    // The output a result is taken out under, and the value an input is given.
    static const QString OUTPUT;
    static const double INPUT_VALUE;

    // What a reader that names a name does with it.
    enum Lookup { Read = 1, Write = 2, Delete = 4, Call = 8 };

    struct NamedReader
    {
        QString text;
        int lookups;
        Touch touch = Touch::None;
    };

    // The readers the measurement tries.
    static QVector<Reader> measured(const QVector<SweepFunctions::Function> &n_functions);
    // The readers that name n_name, written as n_key in script text; on the global object also
    // the program's write of it as an input.
    static QVector<NamedReader> naming(const QString &n_key, bool n_global);
    // The end of a body: the reader's statement as the body runs it (in a try block, what it
    // throws kept in `caught`; left uncaught where the run is to fail with it), and a note of the
    // touch that follows it; n_name is the name an input writes.
    static QString statement(const QString &n_reader, Touch n_touch, const QString &n_name);
    // A name as a body writes it: an index as a number, any other name as a text.
    static QString key(const QString &n_name);
};

#endif // SWEEPREADERS_H
