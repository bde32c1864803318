#ifndef SCRIPTENGINEWATCH_H
#define SCRIPTENGINEWATCH_H

#include "ScriptMadeFunctions.h"

#include <QScriptEngineAgent>

class QScriptEngine;

// The program's watch on one engine, as the program's own functions on that engine find it: the
// engine's agent, made once per engine, which holds the functions the program made there. A
// call of one of them finds them through the engine's agent at once.
class ScriptEngineWatch : public QScriptEngineAgent
{
public:
    // The watch of n_engine; nullptr when the engine carries an agent of another kind, or none.
    static const ScriptEngineWatch *of(const QScriptEngine *n_engine);

    // The native functions the program made on the engine, replacements of its built-in
    // functions among them.
    const ScriptMadeFunctions &madeFunctions() const { return m_madeFunctions; }

protected:
    explicit ScriptEngineWatch(QScriptEngine *n_engine);

    ScriptMadeFunctions m_madeFunctions;
};

#endif // SCRIPTENGINEWATCH_H
