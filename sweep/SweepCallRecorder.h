// The functions a probe gives for the names it is asked, which note that they were called.
#ifndef SWEEPCALLRECORDER_H
#define SWEEPCALLRECORDER_H

#include <QScriptClass>
#include <QScriptValue>
#include <QString>

class SweepProbe;

// The class of the functions a probe answers with when it answers methods: each is callable,
// holds the name it was read under, and notes "C:name" with its probe when the engine calls it,
// so that the sweep tells a reader that calls what it reads (a toString, a toJSON) from one that
// only reads it. A call gives undefined.
class SweepCallRecorder : public QScriptClass
{
public:
    SweepCallRecorder(QScriptEngine *n_engine, SweepProbe *n_probe);

    // A function noting its calls as n_name.
    QScriptValue method(const QString &n_name);

    bool supportsExtension(Extension n_extension) const override;
    QVariant extension(Extension n_extension, const QVariant &n_argument) override;

private:
    SweepProbe *m_probe;
};

#endif // SWEEPCALLRECORDER_H
