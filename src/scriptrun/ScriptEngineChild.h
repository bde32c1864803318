// Finds what the program keeps about an engine, as a child of it, quickly on every touch of a run.
#ifndef SCRIPTENGINECHILD_H
#define SCRIPTENGINECHILD_H

#include <QObject>
#include <QPointer>
#include <QScriptEngine>

// The program keeps its notes about an engine (the built-ins kept, the engine's functions, the
// indexes defined ...) as children of the engine, one of each class, so that they go with it.
// The program looks them up at every write of an input and read of an output: the last found of
// each class is remembered, per thread, and checked to be alive before it is used, so that an
// engine made where a deleted one was finds its own.
class ScriptEngineChild
{
public:
    // The child of class T of n_engine; null where it has none.
    template <class T>
    static T *find(const QScriptEngine *n_engine)
    {
        struct Found
        {
            const QScriptEngine *engine = nullptr;
            QPointer<QObject> child;
        };
        thread_local Found found;
        if (found.engine == n_engine && !found.child.isNull()) {
            return static_cast<T *>(found.child.data());
        }
        for (QObject *child : n_engine->children()) {
            if (auto *kept = dynamic_cast<T *>(child)) {
                found.engine = n_engine;
                found.child = child;
                return kept;
            }
        }
        return nullptr;
    }
};

#endif // SCRIPTENGINECHILD_H
