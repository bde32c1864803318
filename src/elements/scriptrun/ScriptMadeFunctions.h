#ifndef SCRIPTMADEFUNCTIONS_H
#define SCRIPTMADEFUNCTIONS_H

#include "ScriptBuiltinReplacement.h"

#include <QHash>
#include <QList>
#include <QScriptValue>

// The native functions the program made on one engine (ScriptBuiltinReplacement), each with what
// its calls do and the data they are given, which no script reaches. The engine's watch
// (ScriptRunAgent), made once per engine, holds them, so that every call finds its entry at once.
// Each function is held here as long as the engine lives, so that its id is never another
// object's.
class ScriptMadeFunctions
{
public:
    struct Made
    {
        ScriptBuiltinReplacement::Work work = nullptr;
        QScriptValue data;
    };

    // Those of n_engine; nullptr when the engine carries no watch of the program's.
    static const ScriptMadeFunctions *of(QScriptEngine *n_engine);

    void add(const QScriptValue &n_function, ScriptBuiltinReplacement::Work n_work,
        const QScriptValue &n_data);
    // What n_function was made with; an empty entry when it is none of these.
    Made find(const QScriptValue &n_function) const;

private:
    QList<QScriptValue> m_functions;
    QHash<qint64, Made> m_made;
};

#endif // SCRIPTMADEFUNCTIONS_H
