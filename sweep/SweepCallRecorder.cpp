// The functions a probe gives for the names it is asked, which note that they were called.
#include "SweepCallRecorder.h"

#include "SweepProbe.h"

#include <QScriptContext>
#include <QScriptEngine>

// The engine hands a call to a class's Callable extension as this type, under this name.
Q_DECLARE_METATYPE(QScriptContext *)

SweepCallRecorder::SweepCallRecorder(QScriptEngine *n_engine, SweepProbe *n_probe)
    : QScriptClass(n_engine)
    , m_probe(n_probe)
{
}

QScriptValue SweepCallRecorder::method(const QString &n_name)
{
    QScriptValue function = engine()->newObject(this, QScriptValue(n_name));
    function.setPrototype(engine()
                              ->globalObject()
                              .property(QStringLiteral("Function"))
                              .property(QStringLiteral("prototype")));
    return function;
}

bool SweepCallRecorder::supportsExtension(Extension n_extension) const
{
    return n_extension == Callable;
}

QVariant SweepCallRecorder::extension(Extension n_extension, const QVariant &n_argument)
{
    if (n_extension != Callable) {
        return QVariant();
    }
    const auto *context = n_argument.value<QScriptContext *>();
    m_probe->note(QStringLiteral("C:") + context->callee().data().toString());
    return QVariant();
}
