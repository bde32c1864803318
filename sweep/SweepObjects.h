// The kinds of objects a body puts a built-in on, and how the measurement stands in for each.
#ifndef SWEEPOBJECTS_H
#define SWEEPOBJECTS_H

#include <QString>
#include <QStringList>
#include <QVector>

// The objects of the bodies: a plain object, one with a length and items, an array, an error, the
// global object itself (on which the program writes a relation's inputs and from which it reads
// its outputs), and the other kinds of object the engine makes with a class of its own (a date, a
// regular expression, a string object, a function, the arguments of a call, a number and a truth
// value object), each of which its own built-ins accept as their this. The measurement puts the
// probe itself in place of a plain object; for every other kind it makes the object, deletes every
// own property it can (but those of the global object, which holds the engine's built-ins), and
// puts the probe between the object and its prototype, so that each name looked up on the object
// and not held by it reaches the probe.
//
// A sweep takes the kinds that matter unless asked for all: the six first, on each of which some
// body ends an engine in a way it ends none of the others (a regular expression run without input,
// an error named by itself, an array whose item's getter is concat, a setter the program meets
// when it writes an input on the global object). A sweep of all the kinds found every ending of a
// date, a string object, a function, the arguments of a call, a number and a truth value object in
// a kind of the table that ends one of the first five too, so those six are swept only when asked
// (lunor_sweep --all-objects).
class SweepObjects
{
public:
    struct Kind
    {
        // As the report names it.
        QString name;
        // What a body makes, as script text.
        QString making;
        // What the measurement makes to put the probe behind, or empty where the probe itself
        // stands in.
        QString measured;
        // Swept unless all kinds are asked for.
        bool matters;
        // The global object: its names are kept when it is measured, and the program writes
        // inputs on it.
        bool global = false;
    };

    static const QVector<Kind> &kinds();
    // The kinds a sweep takes, by their place in kinds(): the first is the plain object.
    static QVector<int> swept(bool n_all);

    // The names an object of n_kind holds as its own and keeps through a delete, and which a
    // script can still write: no probe sees them looked up, and a body can put a built-in there
    // only as the value. Asked of a bare engine of its own, which runs nothing but the making.
    static QStringList heldNames(const Kind &n_kind);
};

#endif // SWEEPOBJECTS_H
