// The compiled programs of each engine, one for each distinct script text.
#ifndef SCRIPTPROGRAMCACHE_H
#define SCRIPTPROGRAMCACHE_H

#include <QScriptProgram>
#include <QString>

class QScriptEngine;

// Compiled script texts of one engine, one per distinct text: relations with the same body
// share the compiled program, so a model whose rules share bodies compiles each body once.
// A program lives as long as its engine. A text is compiled without its U+FEFF, which the engine
// reads as if it were not there but which, before a function's closing brace, makes a call of
// that function end the program (docs/relation-runs.md, "What ends the program inside the
// engine").
class ScriptProgramCache
{
public:
    static QScriptProgram program(QScriptEngine *n_engine, const QString &n_code);

private:
    ScriptProgramCache() = delete;
};

#endif // SCRIPTPROGRAMCACHE_H
