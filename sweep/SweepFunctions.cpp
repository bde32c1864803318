// Every built-in function of a fresh engine, found by walking what its global object reaches.
#include "SweepFunctions.h"

#include "ScriptRunBound.h"

#include <QHash>
#include <QList>
#include <QScriptEngine>
#include <QScriptValue>
#include <QScriptValueIterator>

#include <algorithm>

namespace {

// How deep the walk goes below the global object: a constructor, its prototype, its methods.
const int DEPTH = 3;

// A value of the kind each prototype serves, as script text.
const QHash<QString, QString> OWN_THIS = {
    { QStringLiteral("Object.prototype"), QStringLiteral("{}") },
    { QStringLiteral("Function.prototype"), QStringLiteral("function () {}") },
    { QStringLiteral("Array.prototype"), QStringLiteral("[]") },
    { QStringLiteral("String.prototype"), QStringLiteral("'ab'") },
    { QStringLiteral("Number.prototype"), QStringLiteral("1") },
    { QStringLiteral("Boolean.prototype"), QStringLiteral("true") },
    { QStringLiteral("Date.prototype"), QStringLiteral("new Date(0)") },
    { QStringLiteral("RegExp.prototype"), QStringLiteral("/a/g") },
    { QStringLiteral("Error.prototype"), QStringLiteral("new Error('m')") },
};

// Pairs an entry with the live value it came from. The value belongs to the engine walked, so a
// list of these must not outlive that engine; enumerate keeps only the function part.
struct Found
{
    QScriptValue value;
    SweepFunctions::Function function;
};

// Walks breadth first: holders are taken from the front and added at the back, so a function is
// met first on its shortest path. Array is found at depth 0, Array.prototype at depth 1 and
// Array.prototype.join at depth 2, whose members are no longer walked.
QList<Found> walk(QScriptEngine &n_engine)
{
    QScriptValue classOf = n_engine.globalObject()
                               .property(QStringLiteral("Object"))
                               .property(QStringLiteral("prototype"))
                               .property(QStringLiteral("toString"));
    struct Holder
    {
        QScriptValue object;
        QString path;
        int depth;
    };
    QList<Holder> holders = { { n_engine.globalObject(), QString(), 0 } };
    // The global object counts as seen from the start, so a property that leads back to it is not
    // walked again.
    QList<QScriptValue> seen = { n_engine.globalObject() };
    QList<Found> found;
    while (!holders.isEmpty()) {
        const Holder holder = holders.takeFirst();
        QScriptValueIterator member(holder.object);
        while (member.hasNext()) {
            member.next();
            const QScriptValue value = member.value();
            if (!value.isObject()) {
                continue;
            }
            // Strict equality of objects is identity: Array.prototype.constructor is Array itself,
            // already seen, and gets no second path.
            const bool known = std::any_of(seen.cbegin(), seen.cend(),
                [&value](const QScriptValue &other) { return other.strictlyEquals(value); });
            if (known) {
                continue;
            }
            // Marked when met, not when walked, so an object waiting in the queue cannot enter it
            // twice.
            seen.append(value);
            const QString path = holder.path.isEmpty()
                ? member.name()
                : holder.path + QLatin1Char('.') + member.name();
            if (value.isFunction()) {
                SweepFunctions::Function function;
                function.path = path;
                function.length = value.property(QStringLiteral("length")).toInt32();
                // Looked up by the holder's path: join, held by Array.prototype, gets "[]", while
                // max, held by Math, gets an empty text.
                function.ownThis = OWN_THIS.value(holder.path);
                function.constructs
                    = holder.depth == 0 && value.property(QStringLiteral("prototype")).isObject();
                // The engine tells the native functions a program made from its own by their class,
                // which only its own Object.prototype.toString shows (a call of it runs no script).
                function.programs = classOf.call(value).toString()
                    == QLatin1String("[object QtNativeFunctionWrapper]");
                found.append({ value, function });
            }
            // Functions become holders too, since a constructor leads to its prototype.
            if (holder.depth + 1 < DEPTH) {
                holders.append({ value, path, holder.depth + 1 });
            }
        }
    }
    return found;
}

} // namespace

QVector<SweepFunctions::Function> SweepFunctions::enumerate()
{
    QScriptEngine bare;
    QScriptEngine programs;
    // This has to come before the walk of this engine, which records what it finds at that moment.
    ScriptRunBound::watchFromTheStart(&programs);
    QVector<Function> functions;
    // Each path's place in functions. The places hold only until the sort below, so the merge must
    // be finished by then.
    QHash<QString, int> at;
    for (const Found &found : walk(bare)) {
        at.insert(found.function.path, functions.size());
        functions.append(found.function);
        functions.last().programs = false;
    }
    for (const Found &found : walk(programs)) {
        const auto known = at.constFind(found.function.path);
        if (known == at.constEnd()) {
            at.insert(found.function.path, functions.size());
            functions.append(found.function);
        } else {
            // For a path both engines have, only this flag comes from the second walk; the length,
            // ownThis and constructs stay those of the bare engine.
            functions[*known].programs = found.function.programs;
        }
    }
    std::sort(functions.begin(), functions.end(),
        [](const Function &a, const Function &b) { return a.path < b.path; });
    return functions;
}

// Keeps the order given, so a place in the result is the same place in n_functions.
QStringList SweepFunctions::paths(const QVector<Function> &n_functions)
{
    QStringList paths;
    for (const Function &function : n_functions) {
        paths.append(function.path);
    }
    return paths;
}
