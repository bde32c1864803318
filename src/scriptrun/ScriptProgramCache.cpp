// The compiled programs of each engine, one for each distinct script text, compiled without U+FEFF.
#include "ScriptProgramCache.h"

#include "ScriptTokenizer.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScriptEngine>

namespace {

// The programs of one engine, a child of it, so that they go when the engine goes.
class EnginePrograms : public QObject
{
public:
    explicit EnginePrograms(QScriptEngine *n_engine);
    ~EnginePrograms() override;

    QHash<QString, QScriptProgram> programs;

private:
    QScriptEngine *m_engine;
};

QMutex g_lock;
// Never freed: an engine may outlive every other static object of the program.
QHash<QScriptEngine *, EnginePrograms *> *const g_byEngine
    = new QHash<QScriptEngine *, EnginePrograms *>();

EnginePrograms::EnginePrograms(QScriptEngine *n_engine)
    : QObject(n_engine)
    , m_engine(n_engine)
{
}

EnginePrograms::~EnginePrograms()
{
    const QMutexLocker locker(&g_lock);
    g_byEngine->remove(m_engine);
}

// The engine reads a text as if its U+FEFF were not there, but places the end of a function
// written with one before its closing brace amiss: calling such a function ends the program. The
// text without them is the same program to the engine, placed right.
QScriptProgram compiled(const QString &n_code)
{
    return QScriptProgram(ScriptTokenizer::withoutByteOrderMarks(n_code), QString(), 1);
}

} // namespace

QScriptProgram ScriptProgramCache::program(QScriptEngine *n_engine, const QString &n_code)
{
    if (n_engine == nullptr) {
        return compiled(n_code);
    }
    const QMutexLocker locker(&g_lock);
    EnginePrograms *&programs = (*g_byEngine)[n_engine];
    if (programs == nullptr) {
        programs = new EnginePrograms(n_engine);
    }
    auto it = programs->programs.find(n_code);
    if (it == programs->programs.end()) {
        it = programs->programs.insert(n_code, compiled(n_code));
    }
    return it.value();
}
