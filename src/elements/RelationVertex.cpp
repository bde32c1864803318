#include "RelationVertex.h"

#include "BadValueExceptionSelko.h"
#include "BadValueTypeExceptionSelko.h"
#include "CalculationExceptionSelko.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "InitScriptParameterExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"
#include "ScriptBuiltins.h"
#include "ScriptOwnTouch.h"
#include "ScriptProgramCache.h"
#include "ScriptResultConversion.h"
#include "ScriptValueText.h"

#include <QtMath>

#include <new>
#include <utility>

namespace {
const QString CLASS_NAME = QStringLiteral("RelationVertex");

void requireDeclared(
    const QHash<QString, QVariant::Type> &n_types, const QString &n_name, const QString &n_method)
{
    if (!n_types.contains(n_name)) {
        throw NoElementExceptionSelko(n_name, CLASS_NAME, n_method);
    }
}

} // namespace

template <typename Work> void RelationVertex::runBounded(const QString &n_method, Work &&n_work)
{
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    if (!run->runNativeWork(n_work)) {
        throw stoppedRun(n_method, *run);
    }
}

RelationVertex::RelationVertex(QScriptEngine *n_engine)
    : m_engine(n_engine)
{
}

RelationVertex::RelationVertex(const QString &n_id, const QString &n_code, QScriptEngine *n_engine)
    : BaseSelkoObj(n_id)
    , m_code(n_code)
    , m_engine(n_engine)
{
}

RelationVertex::RelationVertex(const QString &n_id, const QString &n_shortName,
    const QString &n_description, const QString &n_author, const QString &n_GUID,
    const QString &n_code, QScriptEngine *n_engine)
    : BaseSelkoObj(n_id, n_shortName, n_description, n_author, n_GUID)
    , m_code(n_code)
    , m_engine(n_engine)
{
}

RelationVertex::RelationVertex(const RelationVertex &n_other, QScriptEngine *n_engine)
    : BaseSelkoObj(n_other)
    , m_code(n_other.m_code)
    , m_inputValues(n_other.m_inputValues)
    , m_outputValues(n_other.m_outputValues)
    , m_inputTypes(n_other.m_inputTypes)
    , m_outputTypes(n_other.m_outputTypes)
    , m_engine(n_engine)
{
}

RelationVertex::~RelationVertex() = default;

SelkoObjectType RelationVertex::getSelkoObjectType() const
{
    return OBJECT_RELATION;
}

void RelationVertex::reset()
{
    resetAllValues();
}

QString RelationVertex::getCode() const
{
    return m_code;
}

void RelationVertex::setCode(const QString &n_code)
{
    if (n_code != m_code) {
        m_code = n_code;
        m_program = QScriptProgram();
        m_programEngine = nullptr;
    }
}

void RelationVertex::setScriptEngine(QScriptEngine *n_engine)
{
    m_engine = n_engine;
    m_scriptNames.clear();
    m_scriptNamesEngine = n_engine;
    m_program = QScriptProgram();
    m_programEngine = nullptr;
}

void RelationVertex::addInputParameterType(const QString n_name, const QVariant::Type n_type)
{
    if (m_inputTypes.contains(n_name)) {
        throw ElementAlreadyExistExceptionSelko(n_name, CLASS_NAME,
            QStringLiteral("addInputParameterType(const QString n_name, const "
                           "QVariant::Type n_type)"));
    }
    m_inputTypes.insert(n_name, n_type);
    m_inputValues.insert(n_name, QVariant(n_type));
}

void RelationVertex::addOutputParameterType(const QString &n_name, const QVariant::Type n_type)
{
    if (m_outputTypes.contains(n_name)) {
        throw ElementAlreadyExistExceptionSelko(n_name, CLASS_NAME,
            QStringLiteral("addOutputParameterType(const QString& n_name, const "
                           "QVariant::Type n_type)"));
    }
    m_outputTypes.insert(n_name, n_type);
    m_outputValues.insert(n_name, QVariant(n_type));
}

void RelationVertex::addInputParametersTypes(const QHash<QString, QVariant::Type> &n_types)
{
    for (auto it = n_types.cbegin(); it != n_types.cend(); ++it) {
        addInputParameterType(it.key(), it.value());
    }
}

void RelationVertex::addOutputParametersTypes(const QHash<QString, QVariant::Type> &n_types)
{
    for (auto it = n_types.cbegin(); it != n_types.cend(); ++it) {
        addOutputParameterType(it.key(), it.value());
    }
}

void RelationVertex::setInputParametersTypes(const QHash<QString, QVariant::Type> &n_types)
{
    m_inputTypes.clear();
    m_inputValues.clear();
    addInputParametersTypes(n_types);
}

void RelationVertex::setOutputParametersTypes(const QHash<QString, QVariant::Type> &n_types)
{
    m_outputTypes.clear();
    m_outputValues.clear();
    addOutputParametersTypes(n_types);
}

void RelationVertex::setInputParameterType(const QString &n_name, const QVariant::Type n_type)
{
    requireDeclared(m_inputTypes, n_name,
        QStringLiteral("setInputParamertType(const QString &n_name, const "
                       "QVariant::Type n_parameterType)"));
    m_inputTypes.insert(n_name, n_type);
    m_inputValues.insert(n_name, QVariant());
}

void RelationVertex::setOutputParameterType(const QString &n_name, const QVariant::Type n_type)
{
    requireDeclared(m_outputTypes, n_name,
        QStringLiteral("setOutputParamertType(const QString &n_name, const "
                       "QVariant::Type n_parameterType)"));
    m_outputTypes.insert(n_name, n_type);
    m_outputValues.insert(n_name, QVariant());
}

void RelationVertex::deleteInputParameter(const QString &n_name)
{
    requireDeclared(
        m_inputTypes, n_name, QStringLiteral("deleteInputParameter(const QString &n_name)"));
    m_inputTypes.remove(n_name);
    m_inputValues.remove(n_name);
}

void RelationVertex::deleteOutputParameter(const QString &n_name)
{
    requireDeclared(
        m_outputTypes, n_name, QStringLiteral("deleteOutputParameter(const QString &n_name)"));
    m_outputTypes.remove(n_name);
    m_outputValues.remove(n_name);
}

bool RelationVertex::containInputParameter(const QString &n_name) const
{
    return m_inputTypes.contains(n_name);
}

bool RelationVertex::containOutputParameter(const QString &n_name) const
{
    return m_outputTypes.contains(n_name);
}

QVariant::Type RelationVertex::getInputParameterType(const QString &n_name) const
{
    requireDeclared(
        m_inputTypes, n_name, QStringLiteral("getInputParameterType(const QString &n_linkedName)"));
    return m_inputTypes.value(n_name);
}

QVariant::Type RelationVertex::getOutputParameterType(const QString &n_name) const
{
    requireDeclared(m_outputTypes, n_name,
        QStringLiteral("getOutputParameterType(const QString &n_linkedName)"));
    return m_outputTypes.value(n_name);
}

QStringList RelationVertex::getInputParametersNames() const
{
    return m_inputTypes.keys();
}

QStringList RelationVertex::getOutputParametersNames() const
{
    return m_outputTypes.keys();
}

QHash<QString, QVariant::Type> RelationVertex::getInputParametersTypes() const
{
    return m_inputTypes;
}

QHash<QString, QVariant::Type> RelationVertex::getOutputParametersTypes() const
{
    return m_outputTypes;
}

void RelationVertex::setInputParameterValue(const QString &n_name, const QVariant &n_value)
{
    requireDeclared(m_inputTypes, n_name,
        QStringLiteral("setInputParameterValue(const QString &n_name, const "
                       "QVariant &n_value)"));
    m_inputValues.insert(n_name, n_value);
}

void RelationVertex::setOutputParameterValue(const QString &n_name, const QVariant &n_value)
{
    requireDeclared(m_outputTypes, n_name,
        QStringLiteral("setOutputParameterValue(const QString &n_name, const "
                       "QVariant &n_value)"));
    m_outputValues.insert(n_name, n_value);
}

void RelationVertex::setInputParametersValues(const QHash<QString, QVariant> &n_values)
{
    for (auto it = n_values.cbegin(); it != n_values.cend(); ++it) {
        setInputParameterValue(it.key(), it.value());
    }
}

void RelationVertex::setOutputParametersValues(const QHash<QString, QVariant> &n_values)
{
    for (auto it = n_values.cbegin(); it != n_values.cend(); ++it) {
        setOutputParameterValue(it.key(), it.value());
    }
}

void RelationVertex::removeInputParameterValue(const QString &n_name)
{
    setInputParameterValue(n_name, QVariant());
}

void RelationVertex::removeOutputParameterValue(const QString &n_name)
{
    setOutputParameterValue(n_name, QVariant());
}

QVariant RelationVertex::getInputParameterValue(const QString &n_name) const
{
    requireDeclared(m_inputTypes, n_name,
        QStringLiteral("getInputParameterValue(const QString &n_linkedName)"));
    return m_inputValues.value(n_name);
}

QVariant RelationVertex::getOutputParameterValue(const QString &n_name) const
{
    requireDeclared(m_outputTypes, n_name,
        QStringLiteral("getOutputParameterValue(const QString &n_linkedName)"));
    return m_outputValues.value(n_name);
}

QHash<QString, QVariant> RelationVertex::getInputParametersValues() const
{
    return m_inputValues;
}

QHash<QString, QVariant> RelationVertex::getOutputParametersValues() const
{
    return m_outputValues;
}

QHash<QString, QVariant> RelationVertex::getInputMapOfParameters() const
{
    return m_inputValues;
}

QHash<QString, QVariant> RelationVertex::getOutputMapOfParameters() const
{
    return m_outputValues;
}

void RelationVertex::calculate()
{
    const QString method = QStringLiteral("calculate()");
    QScriptEngine *engine = engineOrThrow(method);
    // Every step below, and what it makes the engine run, shares this bound.
    const ScriptRunBound::Run run(engine);
    // A failed run clears what it pushed, as a successful one does, so no value of this run
    // is seen by the next relation that reads a variable of the same name.
    try {
        preparationBeforeCalculation();
        calculation(m_code);
        preparationAfterCalculation();
    } catch (const std::bad_alloc &) {
        // A result or an error too big for the memory left fails this run alone.
        restoreOutputs();
        engine->clearExceptions();
        nullEngineNames();
        throw CalculationExceptionSelko(getId(), m_code, ScriptRunBound::outOfMemoryMessage(), 0,
            QStringList(), CLASS_NAME, method);
    } catch (...) {
        restoreOutputs();
        engine->clearExceptions();
        nullEngineNames();
        throw;
    }
    // The reset is part of the run: a run whose reset fails leaves the outputs as they were.
    try {
        resetScriptEngine();
    } catch (...) {
        restoreOutputs();
        throw;
    }
    m_outputsBefore.clear();
}

void RelationVertex::restoreOutputs()
{
    auto it = m_outputValues.begin();
    for (QVariant &value : m_outputsBefore) {
        it.value() = std::move(value);
        ++it;
    }
    m_outputsBefore.clear();
}

void RelationVertex::resetAllValues()
{
    EngineReset reset(m_engine.data());
    resetAllValues(reset);
}

RelationVertex::EngineReset::EngineReset(QScriptEngine *n_engine)
{
    if (n_engine != nullptr) {
        global = ScriptRunBound::globalObjectOf(n_engine);
        null = n_engine->nullValue();
        builtins = ScriptBuiltins::original(n_engine);
    }
}

void RelationVertex::resetAllValues(EngineReset &n_reset)
{
    const auto clear = [this, &n_reset](const QHash<QString, QVariant::Type> &n_types,
                           QHash<QString, QVariant> &n_values) {
        for (auto it = n_types.cbegin(); it != n_types.cend(); ++it) {
            n_values.insert(it.key(), QVariant());
            if (m_engine.isNull() || !n_reset.global.isValid()) {
                continue;
            }
            const int before = n_reset.nulledNames.size();
            n_reset.nulledNames.insert(it.key());
            if (n_reset.nulledNames.size() != before) {
                nullWithoutScriptCode(n_reset.builtins, n_reset.global, it.key(), n_reset.null);
            }
        }
    };
    clear(m_inputTypes, m_inputValues);
    clear(m_outputTypes, m_outputValues);
}

// What one run left on a name costs no later run: a setter or getter the script left there,
// on the global object or on its prototypes, is replaced by a plain null of the global object
// instead of being run. An accessor the script made undeletable is left as it is; only a run
// that sets that name meets it.
void RelationVertex::nullWithoutScriptCode(const ScriptBuiltins &n_builtins, QScriptValue &n_global,
    const QString &n_name, const QScriptValue &n_null)
{
    const QScriptString name = scriptName(n_name);
    if (!n_builtins.hasAccessor(n_global, n_name)) {
        n_global.setProperty(name, n_null);
        return;
    }
    // The global object's own accessors all have a setter (ScriptAccessorGuard), so a look at
    // their flags reads no value the engine corrupted.
    const QScriptValue::PropertyFlags own
        = n_global.propertyFlags(name, QScriptValue::ResolveLocal);
    if (own.testFlag(QScriptValue::Undeletable)
        && (own & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter))) {
        return;
    }
    // An assignment, even one given flags, would meet a setter of the global object's
    // prototypes once the own accessor is gone, so the null is defined instead.
    n_global.setProperty(name, QScriptValue());
    n_builtins.defineGlobalValue(n_global, n_name, n_null);
}

bool RelationVertex::operator==(const RelationVertex &n_other) const
{
    return getId() == n_other.getId() && m_code == n_other.m_code
        && m_inputValues == n_other.m_inputValues && m_outputTypes == n_other.m_outputTypes
        && m_inputTypes == n_other.m_inputTypes;
}

bool RelationVertex::operator!=(const RelationVertex &n_other) const
{
    return !(*this == n_other);
}

void RelationVertex::preparationBeforeCalculation()
{
    addInputVariablesToEngine();
}

void RelationVertex::addInputVariablesToEngine()
{
    const QString method = QStringLiteral("addInputVariablesToEngine()");
    for (auto it = m_inputValues.cbegin(); it != m_inputValues.cend(); ++it) {
        QScriptValue scriptValue;
        try {
            scriptValue = convertFromQVariantToQScriptValue(it.value());
        } catch (const BadValueExceptionSelko &e) {
            throw InitScriptParameterExceptionSelko(getId(), it.key(), e.getValue(),
                QStringLiteral("Unable to initialize the incoming value"), CLASS_NAME, method,
                QSharedPointer<ExceptionSelko>::create(static_cast<const ExceptionSelko &>(e)));
        } catch (const BadValueTypeExceptionSelko &e) {
            throw InitScriptParameterExceptionSelko(getId(), it.key(), it.value(),
                QStringLiteral("Unable to initialize the output value"), CLASS_NAME, method,
                QSharedPointer<ExceptionSelko>::create(static_cast<const ExceptionSelko &>(e)));
        }
        setPropertyToEngine(it.key(), scriptValue);
    }
}

QScriptValue RelationVertex::convertFromQVariantToQScriptValue(const QVariant &n_value)
{
    const QString method
        = QStringLiteral("convertFromQVariantToQScriptValue(const QVariant &n_value)");
    if (!n_value.isValid()) {
        throw BadValueExceptionSelko(
            n_value, QStringLiteral("Value not validate or nullptr"), CLASS_NAME, method);
    }
    switch (n_value.type()) {
    case QVariant::Bool:
        return QScriptValue(n_value.toBool());
    case QVariant::Int:
        return QScriptValue(n_value.toInt());
    case QVariant::Double:
        return QScriptValue(n_value.toDouble());
    case QVariant::String:
        return QScriptValue(n_value.toString());
    case QVariant::List: {
        QScriptValue array = engineOrThrow(method)->newArray(0);
        const QVariantList list = n_value.toList();
        for (int i = 0; i < list.size(); ++i) {
            array.setProperty(
                static_cast<quint32>(i), convertFromQVariantToQScriptValue(list.at(i)));
        }
        return array;
    }
    case QVariant::StringList: {
        QScriptValue array = engineOrThrow(method)->newArray(0);
        const QStringList list = n_value.toStringList();
        for (int i = 0; i < list.size(); ++i) {
            array.setProperty(
                static_cast<quint32>(i), convertFromQVariantToQScriptValue(QVariant(list.at(i))));
        }
        return array;
    }
    default:
        throw BadValueTypeExceptionSelko(
            static_cast<QVariant::Type>(n_value.type()), CLASS_NAME, method);
    }
}

void RelationVertex::setPropertyToEngine(const QString &n_name, QScriptValue &n_value)
{
    const QString method = QStringLiteral("addInputVariablesToEngine()");
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    QScriptValue global = run->globalObject();
    const QScriptValue setter = ScriptOwnTouch::refusedSetter(global, n_name, n_value);
    if (setter.isValid()) {
        throw CalculationExceptionSelko(getId(), m_code,
            ScriptOwnTouch::refusal(QStringLiteral("The setter of the input ") + n_name, setter),
            0, QStringList(), CLASS_NAME, method);
    }
    runBounded(method, [&]() { global.setProperty(scriptName(n_name), n_value); });
}

void RelationVertex::calculation(const QString &n_code)
{
    // A body that loops for ever would hold the whole program; it is stopped at the bound
    // and the run fails as for a script error.
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    if (n_code == m_code) {
        // Compiled once per engine and text, shared by every relation with the same body.
        if (m_programEngine != m_engine.data()) {
            m_program = ScriptProgramCache::program(m_engine, m_code);
            m_programEngine = m_engine.data();
        }
        run->evaluate(m_program);
    } else {
        run->evaluate(n_code);
    }
    if (run->isStopped()) {
        throw CalculationExceptionSelko(getId(), n_code, run->stopMessage(), 0, QStringList(),
            CLASS_NAME, QStringLiteral("calculation(const QString &n_code)"));
    }
}

void RelationVertex::preparationAfterCalculation()
{
    const QString method = QStringLiteral("preparationAfterCalculation()");
    if (checkEngineLastException()) {
        const QScriptValue exception = m_engine->uncaughtException();
        const int line = ScriptRunBound::uncaughtExceptionLineNumber(m_engine);
        const QStringList backtrace = ScriptRunBound::uncaughtExceptionBacktrace(m_engine);
        m_engine->clearExceptions();
        // The text of a thrown object may be its own script code.
        QString message;
        runBounded(method, [&]() { message = ScriptValueText::errorMessage(exception); });
        failIfLate(method);
        throw CalculationExceptionSelko(
            getId(), m_code, message, line, backtrace, CLASS_NAME, method);
    }
    getOutputVariablesFromEngine();
}

bool RelationVertex::checkEngineLastException()
{
    return m_engine->hasUncaughtException();
}

void RelationVertex::getOutputVariablesFromEngine()
{
    // The values replaced are kept, in the order of the outputs, until the run is over.
    m_outputsBefore.clear();
    for (auto it = m_outputValues.begin(); it != m_outputValues.end(); ++it) {
        QVariant value = getPropertyFromEngine(it.key());
        m_outputsBefore.push_back(std::exchange(it.value(), std::move(value)));
    }
}

QVariant RelationVertex::getPropertyFromEngine(const QString &n_name)
{
    const QString method = QStringLiteral("getOutputVariablesFromEngine()");
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    const QScriptValue &global = run->globalObject();
    const QScriptString name = scriptName(n_name);
    const QScriptValue getter = ScriptOwnTouch::refusedGetter(global, n_name);
    if (getter.isValid()) {
        throw CalculationExceptionSelko(getId(), m_code,
            ScriptOwnTouch::refusal(QStringLiteral("The getter of the output ") + n_name, getter),
            0, QStringList(), CLASS_NAME, method);
    }
    QScriptValue property;
    runBounded(method, [&]() { property = global.property(name); });
    if (!property.isValid() || property.isNull() || property.isUndefined()) {
        return QVariant();
    }
    if (property.isNumber()) {
        const double number = property.toNumber();
        if (qIsNaN(number) || (qIsInf(number) && number > 0)) {
            return QVariant();
        }
        return property.toVariant();
    }
    if (property.isBool()) {
        return QVariant(property.toBool());
    }
    QVariant value;
    QString refusal;
    runBounded(method, [&]() { value = ScriptResultConversion::convert(property, &refusal); });
    // The conversion goes no further once the run is over: the value is then unfinished.
    failIfLate(method);
    if (!refusal.isEmpty()) {
        throw CalculationExceptionSelko(getId(), m_code,
            refusal + QStringLiteral(" (output ") + n_name + QLatin1Char(')'), 0, QStringList(),
            CLASS_NAME, method);
    }
    return value;
}

void RelationVertex::resetScriptEngine()
{
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    // The last step of a run: work of any step before that ended after the bound, where no
    // watch could stop it (a backtracking search in a getter), fails the run here, as the
    // clock only goes on.
    if (!nullEngineNames() || run->stopIfLate()) {
        throw stoppedRun(QStringLiteral("resetScriptEngine()"), *run);
    }
}

void RelationVertex::failIfLate(const QString &n_method)
{
    // One call of a built-in function (a backtracking search in a getter) may end past the
    // bound, where no watch could stop it: the run fails then as if stopped.
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    if (run->stopIfLate()) {
        throw stoppedRun(n_method, *run);
    }
}

// The engine corrupts a property that has a getter and no setter when a script assigns it: it
// writes the value over the accessor and keeps the accessor's flags, and the next assignment,
// or a look at the flags (QScriptValue::propertyFlags), reads the value as an accessor and ends
// the program. A look at the flags before setting a name would therefore not help. The
// accessor guard (ScriptAccessorGuard), put on the engine before its first run, gives every
// accessor a script defines a setter, so setting a name here reaches a value, a setter of the
// script's (run within the bound), or the guard's setter, which leaves a getter of the global
// object as it is and makes a name whose getter the global object inherits its own null. A name
// the script made read-only is set anyway, as setProperty does whatever the flags.
bool RelationVertex::nullEngineNames()
{
    ScriptRunBound::RunInProgressOrOwn run(m_engine.data());
    QScriptValue global = run->globalObject();
    const QScriptValue nullValue = m_engine->nullValue();
    bool done = true;
    const auto setNull = [&](const QString &n_name) {
        if (leavesNameAlone(*run, global, n_name)) {
            return;
        }
        // A setter of the engine's own that reads its object again is not run (ScriptOwnTouch):
        // the name becomes a plain null, as at the reset before a test run.
        if (ScriptOwnTouch::refusedSetter(global, n_name, nullValue).isValid()) {
            nullWithoutScriptCode(ScriptBuiltins::original(m_engine.data()), global, n_name, nullValue);
            return;
        }
        const QScriptString name = scriptName(n_name);
        done = run->runNativeWork([&]() { global.setProperty(name, nullValue); }) && done;
    };
    for (auto it = m_inputTypes.cbegin(); it != m_inputTypes.cend(); ++it) {
        setNull(it.key());
    }
    for (auto it = m_outputTypes.cbegin(); it != m_outputTypes.cend(); ++it) {
        setNull(it.key());
    }
    return done;
}

// Once a run is stopped, no more of the script's code runs: a name whose setting would run a
// setter of the script's is left as it is.
bool RelationVertex::leavesNameAlone(
    const ScriptRunBound::Run &n_run, const QScriptValue &n_global, const QString &n_name) const
{
    return n_run.isStopped()
        && ScriptBuiltins::original(m_engine.data()).hasSetter(n_global, n_name);
}

CalculationExceptionSelko RelationVertex::stoppedRun(
    const QString &n_method, const ScriptRunBound::Run &n_run) const
{
    return CalculationExceptionSelko(
        getId(), m_code, n_run.stopMessage(), 0, QStringList(), CLASS_NAME, n_method);
}

QScriptString RelationVertex::scriptName(const QString &n_name)
{
    // Interned names belong to one engine; an assigned relation may bring another's.
    if (m_scriptNamesEngine != m_engine.data()) {
        m_scriptNames.clear();
        m_scriptNamesEngine = m_engine.data();
    }
    const auto it = m_scriptNames.constFind(n_name);
    if (it != m_scriptNames.constEnd() && it.value().isValid()) {
        return it.value();
    }
    return *m_scriptNames.insert(n_name, m_engine->toStringHandle(n_name));
}

QScriptEngine *RelationVertex::engineOrThrow(const QString &n_method) const
{
    if (m_engine.isNull()) {
        throw PointerIsNull(CLASS_NAME, n_method);
    }
    return m_engine.data();
}
