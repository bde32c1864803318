// The kinds of objects a body puts a built-in on, and how the measurement stands in for each.
#include "SweepObjects.h"

#include <QScriptEngine>
#include <QScriptValueIterator>

const QVector<SweepObjects::Kind> &SweepObjects::kinds()
{
    // The array of the measurement has holes where the body's has items, so that its items are
    // looked up on the probe; its error has no message of its own for the same reason.
    static const QVector<Kind> KINDS = {
        { QStringLiteral("plain object"), QStringLiteral("{}"), QString(), true },
        { QStringLiteral("object with a length and items"),
            QStringLiteral("{ length: 2, 0: 1, 1: 2 }"), QString(), true },
        { QStringLiteral("array"), QStringLiteral("[1, 2]"), QStringLiteral("[, ,]"), true },
        { QStringLiteral("error"), QStringLiteral("new Error('m')"), QStringLiteral("new Error()"),
            true },
        { QStringLiteral("regular expression"), QStringLiteral("/a/g"), QStringLiteral("/a/g"),
            true },
        { QStringLiteral("global object"), QStringLiteral("this"), QStringLiteral("this"), true,
            true },
        { QStringLiteral("date"), QStringLiteral("new Date(0)"), QStringLiteral("new Date(0)"),
            false },
        { QStringLiteral("string object"), QStringLiteral("new String('ab')"),
            QStringLiteral("new String('ab')"), false },
        { QStringLiteral("function"), QStringLiteral("function () {}"),
            QStringLiteral("(function () {})"), false },
        { QStringLiteral("arguments"), QStringLiteral("(function () { return arguments; })(1, 2)"),
            QStringLiteral("(function () { return arguments; })(1, 2)"), false },
        { QStringLiteral("number object"), QStringLiteral("new Number(1)"),
            QStringLiteral("new Number(1)"), false },
        { QStringLiteral("truth value object"), QStringLiteral("new Boolean(true)"),
            QStringLiteral("new Boolean(true)"), false },
    };
    return KINDS;
}

QVector<int> SweepObjects::swept(bool n_all)
{
    QVector<int> swept;
    for (int kind = 0; kind < kinds().size(); ++kind) {
        if (n_all || kinds().at(kind).matters) {
            swept.append(kind);
        }
    }
    return swept;
}

QStringList SweepObjects::heldNames(const Kind &n_kind)
{
    // The global object keeps the engine's Math, JSON, NaN, undefined and Infinity, which no
    // built-in reads on the object it is given: a walk over its names reads them as any other
    // name it holds, which the measurement's marker stands for.
    if (n_kind.global) {
        return QStringList();
    }
    QScriptEngine engine;
    QScriptValue object = engine.evaluate(QStringLiteral("(%1)").arg(n_kind.making));
    QStringList names;
    QScriptValueIterator own(object);
    while (own.hasNext()) {
        own.next();
        names.append(own.name());
    }
    QStringList held;
    for (const QString &name : names) {
        object.setProperty(name, QScriptValue());
        if (object.property(name, QScriptValue::ResolveLocal).isValid()
            && !(object.propertyFlags(name) & QScriptValue::ReadOnly)) {
            held.append(name);
        }
    }
    return held;
}
