// The bodies of the sweep: every built-in put under every name a reader looks up, in every way,
// read by every reader that looks it up, on every kind of object.
#include "SweepSpace.h"

#include "SweepMeasurement.h"
#include "SweepObjects.h"
#include "SweepProbe.h"

#include <QMap>
#include <QSet>

#include <algorithm>

// The one function put as a value where a reader was seen to read a name but not to call it. Which
// function lies there then matters little, so one body stands for a body per function.
const QString SweepSpace::STANDING = QStringLiteral("Array.prototype.sort");

namespace {

// The texts a reader puts in the places the object is not in: a name looked up that is one of
// them is the name the reader was given, not one a built-in chooses.
const QStringList FILLER_NAMES = { QStringLiteral("undefined"), QStringLiteral("function () {}") };

// What toString is beside a valueOf put there: no function, and two functions giving an object,
// the engine's own and one the program replaces.
const QStringList COMPANIONS = { QStringLiteral("0"), QStringLiteral("Object.prototype.valueOf"),
    QStringLiteral("Array.prototype.sort") };

// The only name for which addWays also adds the ways with a toString beside it.
const QString VALUE_OF = QStringLiteral("valueOf");

// What a probe's note ("R:name") tells a reader did with the name.
int lookupOf(QChar n_note)
{
    // The results are bits, joined with "or" over a reader's notes. An unknown letter gives 0 and
    // adds no lookup.
    switch (n_note.unicode()) {
    case 'R':
        return SweepReaders::Read;
    case 'W':
        return SweepReaders::Write;
    case 'D':
        return SweepReaders::Delete;
    case 'C':
        return SweepReaders::Call;
    default:
        return 0;
    }
}

const int READ = SweepReaders::Read;
const int WRITE = SweepReaders::Write;
const int WRITE_OR_DELETE = SweepReaders::Write | SweepReaders::Delete;
const int CALL = SweepReaders::Call;

// A number too large for an unsigned int, such as 4294967296, fails to convert and is sorted as
// text.
bool isIndex(const QString &n_name)
{
    bool number = false;
    n_name.toUInt(&number);
    return number;
}

// Puts indexes first, by value, then the other names as text: 2 comes before 10, though as text it
// would come after. Names are gathered in sets, which have no fixed order, so without this sort a
// body's index could mean another body in the next run.
bool nameBefore(const QString &a, const QString &b)
{
    if (isIndex(a) != isIndex(b)) {
        return isIndex(a);
    }
    return isIndex(a) ? a.toUInt() < b.toUInt() : a < b;
}

// A placement on p, a new prototype between the object and its own, or its own prototype.
QString inherited(const QString &n_key, const QString &n_placement)
{
    // The new prototype has the old one behind it, so the object still finds whatever it
    // inherited, and the built-in prototype is left untouched. The object's own property is
    // deleted because it would hide the one placed on p.
    return QStringLiteral("var p = Object.create(Object.getPrototypeOf(o)); o.__proto__ = p; "
                          "delete o[%1]; %2")
        .arg(n_key, n_placement);
}

// Here p is the prototype the object already has, so the placement is seen by everything else that
// inherits from it, the engine's own objects included. It does not reach other bodies, as each
// runs in a process of its own.
QString shared(const QString &n_key, const QString &n_placement)
{
    return QStringLiteral("var p = Object.getPrototypeOf(o); delete o[%1]; %2")
        .arg(n_key, n_placement);
}

} // namespace

// For each kind of object, folds the readers whose traces are alike into one class, gathers the
// names they look up, and adds groups of bodies for each name and class. Nothing is run and no
// text of a body is kept: a group is a range of indexes that body() later turns into text. The
// order in which groups are added fixes the index of every body.
SweepSpace::SweepSpace(const QVector<SweepFunctions::Function> &n_functions,
    const QVector<SweepReaders::Reader> &n_readers, const SweepMeasurement &n_measurement,
    const QVector<int> &n_kinds)
    : m_functions(SweepFunctions::paths(n_functions))
    , m_measuredReaders(n_readers.size())
{
    const QVector<SweepObjects::Kind> &kinds = SweepObjects::kinds();
    QSet<QString> allNames;
    // What the readers do on the probe standing in for a plain object, the first kind.
    QVector<ReaderOn> plainReaders;
    // Filled while the first kind is handled and then read by reader position for the later ones.
    // The first of n_kinds must therefore be one whose `measured` is empty, or these lists would
    // be read before they hold anything.
    QStringList plainSignatures;
    for (const int kind : n_kinds) {
        // The readers of this kind, one for each way of looking up.
        QHash<QString, int> classOf;
        // classOf maps a signature to a position in this list, so an entry may be replaced but not
        // moved or removed.
        QVector<ReaderOn> classes;
        for (int reader = 0; reader < n_readers.size(); ++reader) {
            const SweepMeasurement::Trace &trace = n_measurement.trace(reader, kind);
            QString signature;
            ReaderOn on;
            on.text = n_readers.at(reader).text;
            on.function = n_readers.at(reader).function;
            on.keyed = n_readers.at(reader).keyed;
            on.touch = n_readers.at(reader).touch;
            // A touch of the program's is the program's work after the script's: no reader of
            // the script's stands for it.
            signature = QString::number(int(on.touch));
            // Stays false for a reader that left no note and ended no engine. Such a reader gets
            // no class, but it still runs once alone on the object.
            bool looks = false;
            for (int engine = 0; engine < SweepMeasurement::ENGINES; ++engine) {
                for (int answers = 0; answers < SweepProbe::ANSWER_KINDS; ++answers) {
                    // Each engine and answer opens a section, marked where the run ended the
                    // engine. A reader without a touch whose first run noted one read of length
                    // begins "0|00:R:length,", and an ending under the next answer gives "|01!:".
                    // Two readers share a class only if all sections agree.
                    signature += QStringLiteral("|%1%2%3:")
                                     .arg(engine)
                                     .arg(answers)
                                     .arg(trace.ended[engine][answers] ? "!" : "");
                    looks = looks || trace.ended[engine][answers];
                    for (const QString &note : trace.notes[engine][answers]) {
                        looks = true;
                        // Skips the letter and the colon: "R:valueOf" gives the name valueOf and
                        // the letter R.
                        const QString name = note.mid(2);
                        const int lookup = lookupOf(note.at(0));
                        if (SweepReaders::BODYS_OWN.contains(name)) {
                            // The body's own variables, which the global object's probe sees
                            // looked up at every catch and every step of a walk.
                            continue;
                        }
                        if (name == SweepMeasurement::MARKER) {
                            // Reading the marker shows that the reader goes through whatever names
                            // the object has, so it is later tried with every name of the kind.
                            // The marker itself is kept out of the lookups and so does not become
                            // a name to place something under.
                            on.walks = on.walks || (lookup & READ);
                            signature += note + QLatin1Char(',');
                        } else if (FILLER_NAMES.contains(name)) {
                            // The lookup is credited to whatever name the reader is given, not to
                            // the filler's text. Writing "<key>" for it lets two calls that differ
                            // only in their filler have the same signature.
                            on.keyedLookups |= lookup;
                            signature += note.left(2) + QStringLiteral("<key>,");
                        } else {
                            // Joined over both engines and all answers: a read seen in one run and
                            // a write in another leave Read | Write, and the name is tried in the
                            // ways of both.
                            on.lookups[name] |= lookup;
                            signature += note + QLatin1Char(',');
                        }
                    }
                }
            }
            if (!kinds.at(kind).measured.isEmpty()) {
                // A write lands on the object before any prototype, so the probe behind it sees
                // none: the writes and deletes measured on the probe standing for a plain object
                // stand for them, and its whole trace keeps apart the readers it tells apart.
                const ReaderOn &plain = plainReaders.at(reader);
                for (auto lookup = plain.lookups.cbegin(); lookup != plain.lookups.cend();
                     ++lookup) {
                    // Only the write and delete bits are taken over: a plain lookup of Read |
                    // Write, 3, gives 3 & 6 = 2, a write. Reads are left to this kind's own probe,
                    // which can see them.
                    if (lookup.value() & WRITE_OR_DELETE) {
                        on.lookups[lookup.key()] |= lookup.value() & WRITE_OR_DELETE;
                        looks = true;
                    }
                }
                signature += plainSignatures.at(reader);
            }
            // Must come before the skip below: every reader needs an entry here, even one that
            // looks nothing up, or the later positions would no longer match the readers.
            if (kind == n_kinds.first()) {
                plainReaders.append(on);
                plainSignatures.append(signature);
            }
            if (!looks) {
                continue;
            }
            const auto known = classOf.constFind(signature);
            if (known == classOf.constEnd()) {
                classOf.insert(signature, classes.size());
                classes.append(on);
            } else if (on.text.size() < classes.at(*known).text.size()) {
                // The shortest text stands for the class, and on equal length the first one stays.
                // The whole entry is replaced, so that text, function and keyed call still belong
                // together.
                classes[*known] = on;
            }
        }
        m_classes.append(qMakePair(kind, classes.size()));

        QSet<QString> names;
        for (const ReaderOn &on : classes) {
            for (auto lookup = on.lookups.cbegin(); lookup != on.lookups.cend(); ++lookup) {
                names.insert(lookup.key());
            }
        }
        // Names the object already holds are added to those looked up, since no trace would bring
        // them in.
        const QStringList held = SweepObjects::heldNames(kinds.at(kind));
        m_heldNames.insert(kinds.at(kind).name, held);
        for (const QString &name : held) {
            names.insert(name);
        }
        QStringList sorted = names.values();
        std::sort(sorted.begin(), sorted.end(), nameBefore);
        allNames.unite(names);

        // Goes over all the readers, not the classes, so that each call is tried at least once on
        // each kind with nothing placed.
        for (int reader = 0; reader < n_readers.size(); ++reader) {
            const SweepReaders::Reader &alone = n_readers.at(reader);
            addGroup(kind, QString(), Way::Alone, QString(),
                { alone.text, alone.function, alone.touch }, Functions::None);
        }
        for (const QString &name : sorted) {
            const bool isHeld = held.contains(name);
            const QString key = SweepReaders::key(name);
            // These need no trace: what each does with the name is known from how it is written,
            // and comes with it as its lookups.
            for (const SweepReaders::NamedReader &named :
                SweepReaders::naming(key, kinds.at(kind).global)) {
                addWays(kind, name, { named.text, QString(), named.touch }, named.lookups, false,
                    isHeld);
            }
            for (const ReaderOn &on : classes) {
                const Trying trying = { on.text, on.function, on.touch };
                // The lookups given here do not narrow anything, as addWays returns for a held
                // name before it looks at them.
                if (isHeld) {
                    // Held names are seen by no probe: every reader may look them up.
                    addWays(kind, name, trying, READ | WRITE | CALL, false, true);
                    continue;
                }
                // Gives 0 for a name this reader was not seen to look up; a walking reader is
                // tried with it all the same.
                const int lookups = on.lookups.value(name);
                if (lookups != 0 || on.walks) {
                    addWays(kind, name, trying, lookups, on.walks, false);
                }
                // Added beside the group above, not instead of it, because the call differs: for
                // valueOf, a call ending in "(o, @KEY@)" becomes one ending in "(o, 'valueOf')".
                // The language's own reads have no keyed form and are passed over.
                if (on.keyedLookups != 0 && !on.keyed.isEmpty()) {
                    QString keyed = on.keyed;
                    keyed.replace(SweepReaders::KEY_PLACE, key);
                    addWays(kind, name, { keyed, on.function, on.touch }, on.keyedLookups, false,
                        false);
                }
            }
        }
    }
    m_names = allNames.values();
    std::sort(m_names.begin(), m_names.end(), nameBefore);
    // The space without any pruning: every kind, name, way and reader, and every function.
    const qint64 ways = 17;
    // The 17 ways are all but the reader alone, with the companions of valueOf not counted apart.
    // The first factor is made 64 bits wide so that the whole product is: 10 kinds, 200 names, 17
    // ways, 1005 readers and 300 functions already give 10251000000.
    m_productSize = qint64(n_kinds.size()) * m_names.size() * ways
        * (n_readers.size() + SweepReaders::naming(QStringLiteral("x"), true).size())
        * m_functions.size();
}

// Turns what a reader does with a name into the ways worth trying, one group for each. A reader
// that only reads an ordinary name gets a getter, itself and a value in each of three places, own,
// inherited and shared: with 300 functions, 3 * (300 + 1 + 1) = 906 bodies.
void SweepSpace::addWays(int n_kind, const QString &n_name, const Trying &n_reader, int n_lookups,
    bool n_walks, bool n_held)
{
    const bool reads = n_lookups & READ;
    const bool writes = n_lookups & WRITE;
    // A walk over the own names reads those held as own, not those inherited.
    const bool readsOwn = reads || n_walks;
    auto add = [&](Way n_way, Functions n_functions, const QString &n_companion = QString()) {
        addGroup(n_kind, n_name, n_way, n_companion, n_reader, n_functions);
    };
    // A held name is only assigned a new value on the object. No accessor and no prototype is
    // tried, and the return keeps the ways below from being added.
    if (n_held) {
        add(Way::Value, Functions::All);
        add(Way::Itself, Functions::None);
        return;
    }
    if (readsOwn) {
        add(Way::Getter, Functions::All);
        add(Way::Itself, Functions::None);
        // Each function is worth a body as a value only if the reader calls what it finds;
        // otherwise the standing one is enough.
        add(Way::Value, (n_lookups & CALL) ? Functions::All : Functions::Standing);
    }
    // A walk alone does not come here: only a reader seen to read the name itself is taken to look
    // on the prototypes.
    if (reads) {
        add(Way::InheritedGetter, Functions::All);
        add(Way::InheritedItself, Functions::None);
        add(Way::InheritedValue, (n_lookups & CALL) ? Functions::All : Functions::Standing);
        add(Way::SharedGetter, Functions::All);
        add(Way::SharedItself, Functions::None);
        add(Way::SharedValue, (n_lookups & CALL) ? Functions::All : Functions::Standing);
    }
    // A write finds a setter on a prototype as well as on the object, so all three places are
    // tried without any read being needed.
    if (writes) {
        add(Way::Setter, Functions::All);
        add(Way::InheritedSetter, Functions::All);
        add(Way::SharedSetter, Functions::All);
    }
    // The same function serves as getter and setter, for a reader that does both to one name, as
    // an increment does. A walk counts as the read for the object's own place only.
    if (readsOwn && writes) {
        add(Way::Both, Functions::All);
    }
    if (reads && writes) {
        add(Way::InheritedBoth, Functions::All);
        add(Way::SharedBoth, Functions::All);
    }
    // Turning an object into a plain value can go on to toString when valueOf gives an object, so
    // what lies there matters too. Three companions in two ways add six groups, each with every
    // function.
    if (readsOwn && n_name == VALUE_OF) {
        for (const QString &companion : COMPANIONS) {
            add(Way::ValueBeside, Functions::All, companion);
            add(Way::GetterBeside, Functions::All, companion);
        }
    }
}

// A group starts where the last one ended and takes one index per function, or a single index if
// its function is fixed or there is none. With 300 functions, a reader alone at 0 is followed by a
// group covering 1 to 300, and the next starts at 301. Groups must be added only here and at the
// end, since the search in groupOf needs their starts in rising order.
void SweepSpace::addGroup(int n_kind, const QString &n_name, Way n_way, const QString &n_companion,
    const Trying &n_reader, Functions n_functions)
{
    m_groups.append({ n_kind, n_name, n_way, n_companion, n_reader.text, n_reader.function,
        n_reader.touch, n_functions, m_size });
    m_size += n_functions == Functions::All ? m_functions.size() : 1;
}

const SweepSpace::Group &SweepSpace::groupOf(qint64 n_index) const
{
    // Finds the first group that starts after the index and steps back one. With groups starting
    // at 0, 1 and 301, index 300 finds the third and gives the second. The index must be at least
    // 0 and below the size of the space: a negative one would step back before the first group.
    auto after = std::upper_bound(m_groups.cbegin(), m_groups.cend(), n_index,
        [](qint64 index, const Group &group) { return index < group.first; });
    return *(after - 1);
}

// Answers from the group alone, without building the body's text.
SweepReaders::Touch SweepSpace::touch(qint64 n_index) const
{
    return groupOf(n_index).touch;
}

// Builds the body afresh from its index, and the same index gives the same body each time. The
// runner relies on this: it makes the body in the process that runs it, and the tally is given
// only the index.
SweepSpace::Body SweepSpace::body(qint64 n_index) const
{
    const Group &group = groupOf(n_index);
    Body body;
    body.kind = group.kind;
    body.name = group.name;
    body.way = group.way;
    body.companion = group.companion;
    body.reader = group.reader;
    body.readerFunction = group.readerFunction;
    body.touch = group.touch;
    switch (group.functions) {
    case Functions::All:
        // The place within the group is the place in the function list: index 300 in a group
        // starting at 1 is function 299, the last of 300.
        body.function = m_functions.at(int(n_index - group.first));
        break;
    case Functions::Standing:
        body.function = STANDING;
        break;
    case Functions::None:
        break;
    }
    // Comes last because the text needs the function chosen above.
    body.text = text(
        body.kind, body.name, body.way, body.companion, body.reader, body.touch, body.function);
    return body;
}

// Joins three parts: the object made as `o`, the placement, and the reader's statement. A getter F
// under x read by String(o) gives, after the making, "try { o.__defineGetter__('x', F); } catch
// (e) { } try { String(o); } catch (e) { caught = e; }".
QString SweepSpace::text(int n_kind, const QString &n_name, Way n_way, const QString &n_companion,
    const QString &n_reader, SweepReaders::Touch n_touch, const QString &n_function)
{
    const QString key = SweepReaders::key(n_name);
    const QString getter = QStringLiteral("%1.__defineGetter__(%2, %3);");
    const QString setter = QStringLiteral("%1.__defineSetter__(%2, %3);");
    const QString value = QStringLiteral("%1[%2] = %3;");
    QString placement;
    switch (n_way) {
    case Way::Alone:
        break;
    case Way::Getter:
        placement = getter.arg(QStringLiteral("o"), key, n_function);
        break;
    case Way::Setter:
        placement = setter.arg(QStringLiteral("o"), key, n_function);
        break;
    case Way::Both:
        placement = getter.arg(QStringLiteral("o"), key, n_function) + QLatin1Char(' ')
            + setter.arg(QStringLiteral("o"), key, n_function);
        break;
    case Way::Value:
        placement = value.arg(QStringLiteral("o"), key, n_function);
        break;
    case Way::InheritedGetter:
        placement = inherited(key, getter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::InheritedSetter:
        placement = inherited(key, setter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::InheritedBoth:
        placement = inherited(key,
            getter.arg(QStringLiteral("p"), key, n_function) + QLatin1Char(' ')
                + setter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::InheritedValue:
        placement = inherited(key, value.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::SharedGetter:
        placement = shared(key, getter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::SharedSetter:
        placement = shared(key, setter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::SharedBoth:
        placement = shared(key,
            getter.arg(QStringLiteral("p"), key, n_function) + QLatin1Char(' ')
                + setter.arg(QStringLiteral("p"), key, n_function));
        break;
    case Way::SharedValue:
        placement = shared(key, value.arg(QStringLiteral("p"), key, n_function));
        break;
    // Makes the object hold itself, so a reader that goes down into what it finds comes back to
    // where it began.
    case Way::Itself:
        placement = value.arg(QStringLiteral("o"), key, QStringLiteral("o"));
        break;
    case Way::InheritedItself:
        placement = inherited(key, value.arg(QStringLiteral("p"), key, QStringLiteral("o")));
        break;
    case Way::SharedItself:
        placement = shared(key, value.arg(QStringLiteral("p"), key, QStringLiteral("o")));
        break;
    // Both names are written out, and the key is not used: addWays gives this way for valueOf
    // only.
    case Way::ValueBeside:
        placement = QStringLiteral("o.toString = %1; o.valueOf = %2;").arg(n_companion, n_function);
        break;
    case Way::GetterBeside:
        placement = QStringLiteral("o.toString = %1; o.__defineGetter__('valueOf', %2);")
                        .arg(n_companion, n_function);
        break;
    }
    QString body = QStringLiteral("var o = %1; ").arg(SweepObjects::kinds().at(n_kind).making);
    // An engine may refuse a placement on some object. The error is dropped without being kept in
    // `caught`, which is for what the reader throws, and the reader still runs on the object as it
    // was left.
    if (!placement.isEmpty()) {
        body += QStringLiteral("try { %1 } catch (e) { } ").arg(placement);
    }
    // The name is passed on for an input, which has no reader text and shows the name in its note.
    return body + SweepReaders::statement(n_reader, n_touch, n_name);
}

// These texts are also the keys description() counts bodies under, so two ways with the same text
// would be added together. The companion is part of the text, which keeps the ways beside each
// toString apart.
QString SweepSpace::wayName(Way n_way, const QString &n_companion)
{
    switch (n_way) {
    case Way::Alone:
        return QStringLiteral("nothing put (the reader alone)");
    case Way::Getter:
        return QStringLiteral("getter");
    case Way::Setter:
        return QStringLiteral("setter");
    case Way::Both:
        return QStringLiteral("getter and setter");
    case Way::Value:
        return QStringLiteral("value");
    case Way::InheritedGetter:
        return QStringLiteral("getter on a new prototype");
    case Way::InheritedSetter:
        return QStringLiteral("setter on a new prototype");
    case Way::InheritedBoth:
        return QStringLiteral("getter and setter on a new prototype");
    case Way::InheritedValue:
        return QStringLiteral("value on a new prototype");
    case Way::SharedGetter:
        return QStringLiteral("getter on its built-in prototype");
    case Way::SharedSetter:
        return QStringLiteral("setter on its built-in prototype");
    case Way::SharedBoth:
        return QStringLiteral("getter and setter on its built-in prototype");
    case Way::SharedValue:
        return QStringLiteral("value on its built-in prototype");
    case Way::Itself:
        return QStringLiteral("the object itself as the value");
    case Way::InheritedItself:
        return QStringLiteral("the object itself as the value, on a new prototype");
    case Way::SharedItself:
        return QStringLiteral("the object itself as the value, on its built-in prototype");
    case Way::ValueBeside:
        return QStringLiteral("valueOf beside a toString of %1").arg(n_companion);
    case Way::GetterBeside:
        return QStringLiteral("getter of valueOf beside a toString of %1").arg(n_companion);
    }
    return QString();
}

// Prints what the space holds from the groups alone. No body is built, so the cost grows with the
// number of groups and not of bodies.
QStringList SweepSpace::description() const
{
    QStringList lines;
    const QVector<SweepObjects::Kind> &kinds = SweepObjects::kinds();
    QStringList kindNames;
    // Each pair is a kind's position in the table and the number of reader classes found on it.
    for (const QPair<int, int> &classes : m_classes) {
        kindNames.append(
            QStringLiteral("%1 (%2)").arg(kinds.at(classes.first).name).arg(classes.second));
    }
    lines.append(QStringLiteral("functions: %1, each by its path").arg(m_functions.size()));
    lines.append(QStringLiteral("names (%1): %2")
                     .arg(m_names.size())
                     .arg(m_names.join(QLatin1String(", "))));
    QStringList held;
    for (auto it = m_heldNames.cbegin(); it != m_heldNames.cend(); ++it) {
        // Kinds that hold no names have an entry too and are left out here.
        if (!it.value().isEmpty()) {
            held.append(
                QStringLiteral("%1: %2").arg(it.key(), it.value().join(QLatin1String(", "))));
        }
    }
    held.sort();
    lines.append(QStringLiteral("names held and writable, seen by no probe: %1")
                     .arg(held.join(QLatin1String("; "))));
    lines.append(
        QStringLiteral("readers measured: %1 calls of built-ins and reads of the language; and "
                       "for each name its read, write, call and increment, and the built-ins "
                       "that look up on the object a name they are given, given it")
            .arg(m_measuredReaders));
    lines.append(QStringLiteral("objects, each with its readers that look up unlike one "
                                "another: %1")
                     .arg(kindNames.join(QLatin1String(", "))));
    QMap<QString, qint64> byWay;
    for (int i = 0; i < m_groups.size(); ++i) {
        // A group's size is not stored: it runs to the start of the next one, and the last runs to
        // the size of the space. Starts of 0, 1 and 301 in a space of 302 give 1, 300 and 1.
        const qint64 end = i + 1 < m_groups.size() ? m_groups.at(i + 1).first : m_size;
        // A way met for the first time starts from 0, and the map keeps its keys sorted, so the
        // printed order is the same in each run.
        byWay[wayName(m_groups.at(i).way, m_groups.at(i).companion)] += end - m_groups.at(i).first;
    }
    QStringList ways;
    for (auto it = byWay.cbegin(); it != byWay.cend(); ++it) {
        ways.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    lines.append(QStringLiteral("bodies by way: %1").arg(ways.join(QLatin1String("; "))));
    QMap<int, qint64> byTouch;
    QMap<QString, qint64> byObject;
    for (int i = 0; i < m_groups.size(); ++i) {
        const qint64 end = i + 1 < m_groups.size() ? m_groups.at(i + 1).first : m_size;
        byTouch[int(m_groups.at(i).touch)] += end - m_groups.at(i).first;
        byObject[kinds.at(m_groups.at(i).kind).name] += end - m_groups.at(i).first;
    }
    // A touch that no group has is printed as 0, because value() gives 0 for a key that is not
    // there.
    lines.append(QStringLiteral("bodies by the program's touch after the reader: none %1; the "
                                "result taken out %2; thrown out of the run %3; an input written "
                                "%4")
                     .arg(byTouch.value(int(SweepReaders::Touch::None)))
                     .arg(byTouch.value(int(SweepReaders::Touch::Result)))
                     .arg(byTouch.value(int(SweepReaders::Touch::Thrown)))
                     .arg(byTouch.value(int(SweepReaders::Touch::Input))));
    QStringList objects;
    for (auto it = byObject.cbegin(); it != byObject.cend(); ++it) {
        objects.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    lines.append(QStringLiteral("bodies by object: %1").arg(objects.join(QLatin1String("; "))));
    lines.append(QStringLiteral("bodies: %1 (the product without pruning: %2)")
                     .arg(m_size)
                     .arg(m_productSize));
    return lines;
}
