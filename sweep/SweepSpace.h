// The bodies of the sweep: every built-in put under every name a reader looks up, in every way,
// read by every reader that looks it up, on every kind of object.
#ifndef SWEEPSPACE_H
#define SWEEPSPACE_H

#include "SweepFunctions.h"
#include "SweepReaders.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class SweepMeasurement;

// A body makes an object of a kind (SweepObjects), puts a built-in function under a name of it in a
// way, and runs a reader on it, each step in a try block:
//
//     var o = {}; try { o.__defineGetter__('length', Array.prototype.pop); } catch (e) { }
//     try { o['length']; } catch (e) { caught = e; }
//
// A reader may be one of the program's touches (SweepReaders::Touch): the object taken out as the
// run's result, thrown out of the run, or, on the global object, the name written as an input;
// such a body runs on the program's engine as relations of a test run (SweepEngines).
//
// The ways: a getter, a setter, both, or the value, each on the object, on a new prototype put
// between the object and its own (where the object's own property of the name is deleted), or on
// its built-in prototype, which every object of its kind inherits from; the object itself as the
// value, in the same three places; and for valueOf, the function as the value or the getter beside
// a toString that is no function or gives an object (0, Object.prototype.valueOf, and the sort, a
// function of the program's). An accessor is put by __defineGetter__ and __defineSetter__:
// Object.defineProperty puts the same accessor, hidden from the walks over own names unless asked,
// and the docs' kinds hold whichever way it is put.
//
// The names are those the measurement saw the readers look up on the kind, and the names the kind
// holds and cannot lose (which no probe sees, SweepObjects::heldNames). The space is the product
// of kinds, names, ways, readers and functions, pruned only where a pruned body cannot differ from
// one kept:
// - Readers that look up alike: readers whose lookups on the kind, in order, are the same on both
//   engines under every answer of the probe, and end the engine under the same answers, treat the
//   object alike, whatever else they compute from what they read: one of them, the shortest,
//   stands for all.
// - A reader and a way: a getter runs only where the reader reads the name, a setter only where
//   it writes it, the getter and setter together differ from either alone only where it reads and
//   writes it; the object itself as a value matters only where the name is read. A reader that
//   looks the name up in no way leaves the built-in uncalled: such a body is the reader alone on
//   the object, which the space holds once for every reader and kind.
// - A value never called: where a reader reads a name's value but never calls it, the function
//   there is only a value to it (a text of its name, NaN, an object to hand on), so one function,
//   Array.prototype.sort, stands for all.
// - Reads that call nothing: a delete and `in` run no getter, setter or function of the object's.
// A walk over the object's own names (MARKER read) reads every name held as its own. A name a kind
// holds and cannot lose is tried with every reader of the kind, as the value.
class SweepSpace
{
public:
    enum class Way {
        // No built-in put anywhere: the reader alone on the object.
        Alone,
        Getter,
        Setter,
        Both,
        Value,
        // On a new prototype put between the object and its own.
        InheritedGetter,
        InheritedSetter,
        InheritedBoth,
        InheritedValue,
        // On the object's built-in prototype (Object.prototype, Array.prototype, ...), which
        // every object of its kind inherits from.
        SharedGetter,
        SharedSetter,
        SharedBoth,
        SharedValue,
        // The object itself as the value of the name.
        Itself,
        InheritedItself,
        SharedItself,
        // valueOf the function, as a value or as a getter, beside a toString that is no function
        // or gives an object (the companion).
        ValueBeside,
        GetterBeside,
    };

    // The function that stands for every function under a name whose value no reader calls.
    static const QString STANDING;

    struct Body
    {
        int kind = 0;
        QString name;
        Way way = Way::Alone;
        QString companion;
        QString reader;
        // The built-in the reader calls, or empty for the language's own reads.
        QString readerFunction;
        // What the program does after the reader.
        SweepReaders::Touch touch = SweepReaders::Touch::None;
        // The function put under the name, or empty.
        QString function;
        QString text;
    };

    // n_kinds: the places in SweepObjects::kinds() of the objects swept, the plain object first.
    SweepSpace(const QVector<SweepFunctions::Function> &n_functions,
        const QVector<SweepReaders::Reader> &n_readers, const SweepMeasurement &n_measurement,
        const QVector<int> &n_kinds);

    qint64 size() const { return m_size; }
    Body body(qint64 n_index) const;
    // The touch of the n-th body's reader, without making the body.
    SweepReaders::Touch touch(qint64 n_index) const;

    // A body's text.
    static QString text(int n_kind, const QString &n_name, Way n_way, const QString &n_companion,
        const QString &n_reader, SweepReaders::Touch n_touch, const QString &n_function);
    static QString wayName(Way n_way, const QString &n_companion = QString());

    // What the report tells of the space: its names, ways and readers, and how much pruning left.
    QStringList description() const;

private:
    enum class Functions { All, Standing, None };

    struct Group
    {
        int kind;
        QString name;
        Way way;
        QString companion;
        QString reader;
        QString readerFunction;
        SweepReaders::Touch touch;
        Functions functions;
        qint64 first;
    };

    struct ReaderOn
    {
        QString text;
        QString function;
        // What it does with each name, by the measurement.
        QHash<QString, int> lookups;
        // It reads every name the object holds as its own.
        bool walks = false;
        // It looks up on the object the name it is given: the lookups it makes of it.
        int keyedLookups = 0;
        QString keyed;
        SweepReaders::Touch touch = SweepReaders::Touch::None;
    };

    // A reader as the space tries it.
    struct Trying
    {
        QString text;
        QString function;
        SweepReaders::Touch touch;
    };

    void addGroup(int n_kind, const QString &n_name, Way n_way, const QString &n_companion,
        const Trying &n_reader, Functions n_functions);
    const Group &groupOf(qint64 n_index) const;
    void addWays(int n_kind, const QString &n_name, const Trying &n_reader, int n_lookups,
        bool n_walks, bool n_held);

    QStringList m_functions;
    QVector<Group> m_groups;
    qint64 m_size = 0;
    // For the report.
    QStringList m_names;
    QHash<QString, QStringList> m_heldNames;
    int m_measuredReaders = 0;
    // The readers that look up alike on each kind of object swept, by its place.
    QVector<QPair<int, int>> m_classes;
    qint64 m_productSize = 0;
};

#endif // SWEEPSPACE_H
