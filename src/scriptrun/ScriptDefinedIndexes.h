// Whether a script on an engine may have put an accessor on a property named by an index.
#ifndef SCRIPTDEFINEDINDEXES_H
#define SCRIPTDEFINEDINDEXES_H

#include <QObject>

class QScriptEngine;
class QScriptValue;
class QString;

// Whether a script on an engine defined a property named by an array index through one of the
// engine's functions that define properties (Object.defineProperty, Object.defineProperties,
// Object.create, __defineGetter__), which the program replaces and which tell it here. They are
// the only way to put a getter on an index, as the engine reads no index as the name of an
// accessor in an object literal: where none did, reading an item of an object runs no getter.
class ScriptDefinedIndexes : public QObject
{
public:
    // Keeps track on n_engine from now on, once; to be called before any script runs on it.
    static void keepTrack(QScriptEngine *n_engine);
    // Notes that a script defined the property n_name of n_object.
    static void note(const QScriptValue &n_object, const QScriptValue &n_name);
    // Whether a script on n_engine may have defined a property named by an index; true where no
    // track is kept.
    static bool mayHold(const QScriptEngine *n_engine);
    // Whether n_name names an array index, as the engine reads a property's name.
    static bool isIndexName(const QString &n_name);

private:
    explicit ScriptDefinedIndexes(QScriptEngine *n_engine);
    static ScriptDefinedIndexes *of(const QScriptEngine *n_engine);

    bool m_defined = false;
};

#endif // SCRIPTDEFINEDINDEXES_H
