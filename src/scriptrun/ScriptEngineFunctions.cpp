// Notes an engine's own functions before any script ran, and tells those that read their object.
#include "ScriptEngineFunctions.h"

#include "ScriptBuiltins.h"
#include "ScriptEngineAgent.h"
#include "ScriptEngineChild.h"

#include <QScriptEngine>
#include <QStringList>

namespace {

const QString NAME = QStringLiteral("name");

// The engine's functions that read, by their holder: every function the holder has but those
// named (allBut), or those named alone; and what they read.
struct Readers
{
    QScriptValue holder;
    bool allBut;
    QStringList names;
    int reads;
};

bool isProgramsFunction(const QScriptValue &n_function)
{
    const ScriptEngineAgent *agent = ScriptEngineAgent::of(n_function.engine());
    return agent != nullptr && agent->madeFunctions().find(n_function).work != nullptr;
}

QString nameOf(const QScriptValue &n_function)
{
    // A function's name is its own data property, which no script can replace.
    return ScriptBuiltins::original(n_function.engine())
        .quietProperty(n_function, NAME)
        .toString();
}

} // namespace

void ScriptEngineFunctions::note(QScriptEngine *n_engine)
{
    if (of(n_engine) == nullptr) {
        // The engine deletes its children with itself.
        new ScriptEngineFunctions(n_engine);
    }
}

const ScriptEngineFunctions *ScriptEngineFunctions::of(const QScriptEngine *n_engine)
{
    return ScriptEngineChild::find<const ScriptEngineFunctions>(n_engine);
}

ScriptEngineFunctions::ScriptEngineFunctions(QScriptEngine *n_engine)
    : QObject(n_engine)
{
    const QScriptValue global = n_engine->globalObject();
    const ScriptBuiltins builtins = ScriptBuiltins::original(n_engine);
    QScriptValue function = global.property(QStringLiteral("Function"));
    m_functionToString
        = function.property(QStringLiteral("prototype")).property(QStringLiteral("toString"));
    // Each own value of n_holder, in the order the engine lists them: a function of a built-in
    // prototype is made when it is first read, and takes its place among the names then.
    const auto ownValues = [&builtins](const QScriptValue &n_holder) {
        QList<QPair<QString, QScriptValue>> values;
        const QStringList names
            = ScriptBuiltins::call(builtins.ownPropertyNames, QScriptValue(),
                QScriptValueList() << n_holder)
                  .toVariant()
                  .toStringList();
        for (const QString &name : names) {
            values.append({ name, n_holder.property(name, QScriptValue::ResolveLocal) });
        }
        return values;
    };
    const auto noteFunction = [this](const QScriptValue &n_value) {
        if (n_value.isFunction() && !isProgramsFunction(n_value)) {
            m_held.append(n_value);
            m_engines.insert(n_value.objectId());
        }
    };
    // The objects an embedding program put on the global object are no built-ins of the engine's,
    // and no function of theirs is held.
    const auto isBuiltinHolder = [&builtins](const QScriptValue &n_value) {
        return (n_value.isFunction() && !n_value.isQObject())
            || builtins.isOfClass(n_value, QLatin1String("Math"))
            || builtins.isOfClass(n_value, QLatin1String("JSON"));
    };
    for (const auto &value : ownValues(global)) {
        if (!isBuiltinHolder(value.second)) {
            continue;
        }
        noteFunction(value.second);
        for (const auto &member : ownValues(value.second)) {
            noteFunction(member.second);
        }
        const QScriptValue prototype
            = value.second.property(QStringLiteral("prototype"), QScriptValue::ResolveLocal);
        if (prototype.isObject()) {
            for (const auto &member : ownValues(prototype)) {
                noteFunction(member.second);
            }
        }
    }

    const auto prototypeOf = [&global](const char *n_constructor) {
        return global.property(QLatin1String(n_constructor)).property(QStringLiteral("prototype"));
    };
    const QVector<Readers> readers = {
        { prototypeOf("Array"), true, { QStringLiteral("constructor") }, ReadsLengthAndItems },
        { prototypeOf("String"), true,
            { QStringLiteral("constructor"), QStringLiteral("toString"),
                QStringLiteral("valueOf") },
            MakesItAText },
        { prototypeOf("Object"), false, { QStringLiteral("toLocaleString") }, MakesItAText },
        { prototypeOf("Date"), false, { QStringLiteral("toJSON") },
            MakesItAText | ReadsItsIsoText },
        { prototypeOf("RegExp"), false, { QStringLiteral("exec"), QStringLiteral("test") },
            RunsAnExpression },
        { prototypeOf("Function"), false, { QStringLiteral("call"), QStringLiteral("apply") },
            RunsAnExpression },
        { global.property(QStringLiteral("JSON")), false, { QStringLiteral("stringify") },
            ReadsWhatItIsGiven },
        { prototypeOf("Error"), false, { QStringLiteral("toString") }, ReadsNameAndMessage },
    };
    for (const Readers &group : readers) {
        if (!group.holder.isObject()) {
            continue;
        }
        for (const auto &member : ownValues(group.holder)) {
            // The program's functions in place of the engine's read as those did.
            if (group.names.contains(member.first) != group.allBut
                && member.second.isFunction()) {
                m_reads.insert(member.second.objectId(), group.reads);
                m_readsByName[member.first] |= group.reads;
            }
        }
    }
}

bool ScriptEngineFunctions::isEngines(const QScriptValue &n_function) const
{
    if (!n_function.isFunction()) {
        return false;
    }
    return m_engines.contains(n_function.objectId()) || isMadeAnewByTheEngine(n_function);
}

int ScriptEngineFunctions::readsOf(const QScriptValue &n_value) const
{
    if (n_value.isRegExp()) {
        return RunsAnExpression;
    }
    if (!n_value.isFunction()) {
        return ReadsNothing;
    }
    const qint64 id = n_value.objectId();
    const auto noted = m_reads.constFind(id);
    if (noted != m_reads.cend()) {
        return noted.value();
    }
    if (m_engines.contains(id)) {
        return ReadsNothing;
    }
    const int reads = m_readsByName.value(nameOf(n_value), ReadsNothing);
    return reads != ReadsNothing && isMadeAnewByTheEngine(n_value) ? reads : ReadsNothing;
}

bool ScriptEngineFunctions::isMadeAnewByTheEngine(const QScriptValue &n_function) const
{
    if (isProgramsFunction(n_function)) {
        return false;
    }
    // A script function's text is its source, which cannot read so.
    const QString text
        = ScriptBuiltins::call(m_functionToString, n_function).toString();
    return text
        == QStringLiteral("function %1() {\n    [native code]\n}").arg(nameOf(n_function));
}

QString ScriptEngineFunctions::describe(const QScriptValue &n_value)
{
    return n_value.isRegExp() ? QStringLiteral("a regular expression")
                              : QStringLiteral("the engine's ") + nameOf(n_value);
}
