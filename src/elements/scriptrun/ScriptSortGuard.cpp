#include "ScriptSortGuard.h"

#include "ScriptBuiltinReplacement.h"

#include <QScriptContext>
#include <QScriptEngine>

namespace {

using Replacement = ScriptBuiltinReplacement;

// What the replacement keeps in its function's data, beside the original: what makes the sort of
// one object by one comparator.
const QString SORTING = QStringLiteral("sorting");

// The engine's "min" sort of an object that is no array, written as script code: for each place
// from the first, the least of the items from there on (an undefined item is never the least,
// and any item is less than an undefined one, without a call of the comparator) is swapped into
// it. The sort itself runs in a function without arguments, so that a backtrace through it lists
// no argument's text.
const QString SORTING_MAKER = QStringLiteral(
    "(function (o, compare) {\n"
    "    return function () {\n"
    "        var n = o.length >>> 0;\n"
    "        for (var i = 0; i + 1 < n; i++) {\n"
    "            var first = o[i], least = i, leastItem = first;\n"
    "            for (var j = i + 1; j < n; j++) {\n"
    "                var item = o[j];\n"
    "                if (item !== void 0\n"
    "                    && (leastItem === void 0 || compare(item, leastItem) < 0)) {\n"
    "                    least = j;\n"
    "                    leastItem = item;\n"
    "                }\n"
    "            }\n"
    "            if (least > i) {\n"
    "                o[i] = leastItem;\n"
    "                o[least] = first;\n"
    "            }\n"
    "        }\n"
    "        return o;\n"
    "    };\n"
    "})");

QScriptValue sort(QScriptContext *n_context, QScriptEngine *n_engine)
{
    const QScriptValue data = n_context->callee().data();
    const QScriptValueList arguments = Replacement::argumentsOf(n_context);
    const QScriptValue self = Replacement::thisOf(n_context, n_engine);
    if (self.isArray() || arguments.isEmpty() || !arguments.at(0).isFunction()) {
        return data.property(Replacement::ORIGINAL).call(self, arguments);
    }
    QScriptValue sorting = data.property(SORTING).call(
        QScriptValue(), QScriptValueList() << self << arguments.at(0));
    if (Replacement::threw(n_engine, sorting)) {
        return sorting;
    }
    return sorting.call();
}

} // namespace

void ScriptSortGuard::install(QScriptEngine *n_engine)
{
    const QScriptValue prototype = n_engine->newArray().prototype();
    const QScriptValue maker = n_engine->evaluate(SORTING_MAKER);
    if (!prototype.isObject() || !maker.isFunction()) {
        return;
    }
    QScriptValue data = n_engine->newObject();
    data.setProperty(SORTING, maker);
    Replacement::replace<sort>(n_engine, prototype, QStringLiteral("sort"), 1, data);
}
