#ifndef RELATIONVERTEX_H
#define RELATIONVERTEX_H

#include "BaseSelkoObj.h"
#include "ScriptBuiltins.h"
#include "ScriptRunBound.h"

#include <QHash>
#include <QPointer>
#include <QScriptEngine>
#include <QScriptProgram>
#include <QScriptString>
#include <QScriptValue>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <vector>

// A relation: script text with typed input and output variables and one current value per
// variable. A run puts the inputs into the engine's global object, evaluates the text, reads
// the outputs back and sets the variables to null again. All relations of a model share one
// engine, so variables of the same name share one global property. Every piece of script code
// a run makes the engine run (setters of the inputs, the text, getters and conversions of the
// outputs, the text of an error, setters met when the names are reset) shares the run's one
// time bound (ScriptRunBound).
class CalculationExceptionSelko;

class RelationVertex : public BaseSelkoObj
{
public:
    explicit RelationVertex(QScriptEngine *n_engine);
    RelationVertex(const QString &n_id, const QString &n_code, QScriptEngine *n_engine);
    RelationVertex(const QString &n_id, const QString &n_shortName, const QString &n_description,
        const QString &n_author, const QString &n_GUID, const QString &n_code,
        QScriptEngine *n_engine);
    RelationVertex(const RelationVertex &n_other, QScriptEngine *n_engine);
    ~RelationVertex() override;

    SelkoObjectType getSelkoObjectType() const override;
    virtual void reset();

    QString getCode() const;
    void setCode(const QString &n_code);
    // The engine is not owned; when it is destroyed the relation is left without one.
    void setScriptEngine(QScriptEngine *n_engine);

    void addInputParameterType(const QString n_name, const QVariant::Type n_type);
    void addOutputParameterType(const QString &n_name, const QVariant::Type n_type);
    void addInputParametersTypes(const QHash<QString, QVariant::Type> &n_types);
    void addOutputParametersTypes(const QHash<QString, QVariant::Type> &n_types);
    void setInputParametersTypes(const QHash<QString, QVariant::Type> &n_types);
    void setOutputParametersTypes(const QHash<QString, QVariant::Type> &n_types);
    void setInputParameterType(const QString &n_name, const QVariant::Type n_type);
    void setOutputParameterType(const QString &n_name, const QVariant::Type n_type);
    void deleteInputParameter(const QString &n_name);
    void deleteOutputParameter(const QString &n_name);

    bool containInputParameter(const QString &n_name) const;
    bool containOutputParameter(const QString &n_name) const;
    QVariant::Type getInputParameterType(const QString &n_name) const;
    QVariant::Type getOutputParameterType(const QString &n_name) const;
    QStringList getInputParametersNames() const;
    // The number of declared inputs without listing them; a rule asks it on every run.
    int countOfInputParametersNames() const { return m_inputTypes.size(); }
    QStringList getOutputParametersNames() const;
    QHash<QString, QVariant::Type> getInputParametersTypes() const;
    QHash<QString, QVariant::Type> getOutputParametersTypes() const;

    void setInputParameterValue(const QString &n_name, const QVariant &n_value);
    void setOutputParameterValue(const QString &n_name, const QVariant &n_value);
    void setInputParametersValues(const QHash<QString, QVariant> &n_values);
    void setOutputParametersValues(const QHash<QString, QVariant> &n_values);
    void removeInputParameterValue(const QString &n_name);
    void removeOutputParameterValue(const QString &n_name);
    QVariant getInputParameterValue(const QString &n_name) const;
    QVariant getOutputParameterValue(const QString &n_name) const;
    QHash<QString, QVariant> getInputParametersValues() const;
    QHash<QString, QVariant> getOutputParametersValues() const;
    QHash<QString, QVariant> getInputMapOfParameters() const;
    QHash<QString, QVariant> getOutputMapOfParameters() const;

    void calculate();
    // Empties every value and sets every declared name's global to null, running none of the
    // script's code: a name holding an accessor a script left becomes a plain null.
    void resetAllValues();
    // What the relations of an engine reset together share, asked of the engine once: the
    // engine's global of a name already in nulledNames is not set to null again, and every
    // name set to null is added.
    struct EngineReset
    {
        // Starts no run on n_engine, which may be null.
        explicit EngineReset(QScriptEngine *n_engine);

        QScriptValue global;
        QScriptValue null;
        ScriptBuiltins builtins;
        QSet<QString> nulledNames;
    };
    // As resetAllValues(), for one of many relations of n_reset's engine reset together.
    void resetAllValues(EngineReset &n_reset);
    QScriptEngine *getScriptEngine() const { return m_engine.data(); }

    bool operator==(const RelationVertex &n_other) const;
    bool operator!=(const RelationVertex &n_other) const;

protected:
    void preparationBeforeCalculation();
    void addInputVariablesToEngine();
    QScriptValue convertFromQVariantToQScriptValue(const QVariant &n_value);
    void setPropertyToEngine(const QString &n_name, QScriptValue &n_value);
    void calculation(const QString &n_code);
    void preparationAfterCalculation();
    bool checkEngineLastException();
    void getOutputVariablesFromEngine();
    QVariant getPropertyFromEngine(const QString &n_name);
    void resetScriptEngine();

private:
    QScriptEngine *engineOrThrow(const QString &n_method) const;
    // Runs n_work, which may make the engine run script code, within the bound of the run in
    // progress (of a bound of its own outside a run); the run fails once it is stopped.
    template <typename Work> void runBounded(const QString &n_method, Work &&n_work);
    // Fails the run when work of it ended after the bound, where no watch could stop it.
    void failIfLate(const QString &n_method);
    // Puts back the outputs' values of before the run.
    void restoreOutputs();
    // The failure of n_run, stopped at its bound or for want of memory.
    CalculationExceptionSelko stoppedRun(
        const QString &n_method, const ScriptRunBound::Run &n_run) const;
    // Names are set to null two ways, each for a reason of its own. At the end of a run, as
    // its last step, by assignment (nullEngineNames): a setter the body put on one of its own
    // names is the body's to meet, within the run's bound, as the language has it. Before a
    // run, for every relation reset together, without running script code
    // (nullWithoutScriptCode): what one run left costs no other run, and there is no bound.
    // Sets every declared name to null; false when a setter did not end within the bound.
    bool nullEngineNames();
    void nullWithoutScriptCode(const ScriptBuiltins &n_builtins, QScriptValue &n_global,
        const QString &n_name, const QScriptValue &n_null);
    bool leavesNameAlone(const ScriptRunBound::Run &n_run, const QScriptValue &n_global,
        const QString &n_name) const;
    QScriptString scriptName(const QString &n_name);

    QString m_code;
    QHash<QString, QVariant> m_inputValues;
    QHash<QString, QVariant> m_outputValues;
    QHash<QString, QVariant::Type> m_inputTypes;
    QHash<QString, QVariant::Type> m_outputTypes;
    QPointer<QScriptEngine> m_engine;
    // The text compiled for m_programEngine; fetched again when the text or engine changes.
    QScriptProgram m_program;
    QScriptEngine *m_programEngine = nullptr;
    // Variable names interned in the engine, so a run converts no name text.
    QHash<QString, QScriptString> m_scriptNames;
    QScriptEngine *m_scriptNamesEngine = nullptr;
    // The outputs' values of before the run in progress, in the order of m_outputValues, for
    // as many outputs as it has read back; put back when the run fails.
    std::vector<QVariant> m_outputsBefore;
};

#endif // RELATIONVERTEX_H
