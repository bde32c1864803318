// Keeps track, on an engine, of whether a script defined a property named by an index.
#include "ScriptDefinedIndexes.h"

#include "ScriptEngineChild.h"

#include <QScriptEngine>
#include <QScriptValue>

ScriptDefinedIndexes::ScriptDefinedIndexes(QScriptEngine *n_engine)
    : QObject(n_engine)
{
}

ScriptDefinedIndexes *ScriptDefinedIndexes::of(const QScriptEngine *n_engine)
{
    return ScriptEngineChild::find<ScriptDefinedIndexes>(n_engine);
}

void ScriptDefinedIndexes::keepTrack(QScriptEngine *n_engine)
{
    if (of(n_engine) == nullptr) {
        // The engine deletes its children with itself.
        new ScriptDefinedIndexes(n_engine);
    }
}

void ScriptDefinedIndexes::note(const QScriptValue &n_object, const QScriptValue &n_name)
{
    ScriptDefinedIndexes *indexes
        = n_object.engine() != nullptr ? of(n_object.engine()) : nullptr;
    if (indexes != nullptr && !indexes->m_defined && isIndexName(n_name.toString())) {
        indexes->m_defined = true;
    }
}

bool ScriptDefinedIndexes::mayHold(const QScriptEngine *n_engine)
{
    const ScriptDefinedIndexes *indexes = of(n_engine);
    return indexes == nullptr || indexes->m_defined;
}

bool ScriptDefinedIndexes::isIndexName(const QString &n_name)
{
    bool isNumber = false;
    const uint index = n_name.toUInt(&isNumber);
    return isNumber && index != 0xffffffffU && QString::number(index) == n_name;
}
