// An object that notes every name the engine looks up on it, so that what a built-in reads and
// writes on what it is given comes out of the engine itself.
#include "SweepProbe.h"

#include "SweepCallRecorder.h"

#include <QScriptEngine>
#include <QScriptString>

namespace {

// Answers the engine's lookups on the probe and notes them in order. A read comes to
// queryProperty, which notes it and asks answers() whether to claim the name; a claimed name is
// then fetched through property() and answer(), so those two must agree on which names have a
// value. A write or delete is claimed there too, but noted and stored in setProperty.
const QString PROTO = QStringLiteral("__proto__");

} // namespace

// The list of notes stays the caller's: it must not be null and must outlive the probe.
SweepProbe::SweepProbe(QScriptEngine *n_engine, Answers n_answers, QStringList *n_notes)
    : QScriptClass(n_engine)
    , m_answers(n_answers)
    , m_notes(n_notes)
    , m_recorder(new SweepCallRecorder(n_engine, this))
{
}

SweepProbe::~SweepProbe()
{
    delete m_recorder;
}

void SweepProbe::note(const QString &n_note)
{
    if (m_recording && !isFull()) {
        m_notes->append(n_note);
    }
}

bool SweepProbe::answers(const QString &n_name) const
{
    // Comes before the written names, so that these too go unanswered once the list is full. The
    // read that adds note 400 is itself the first to find nothing.
    if (m_recording && isFull()) {
        return false;
    }
    if (m_written.contains(n_name)) {
        return true;
    }
    if (m_deleted.contains(n_name) || n_name == PROTO) {
        return false;
    }
    switch (m_answers) {
    case Answers::None:
        return false;
    case Answers::Items:
        return n_name == QLatin1String("length") || n_name == QLatin1String("0")
            || n_name == QLatin1String("1");
    case Answers::Ones:
    case Answers::Self:
    case Answers::Methods:
        return true;
    }
    return false;
}

QScriptValue SweepProbe::answer(const QString &n_name)
{
    const auto written = m_written.constFind(n_name);
    if (written != m_written.constEnd()) {
        return *written;
    }
    switch (m_answers) {
    case Answers::None:
        break;
    case Answers::Items:
        // Items "0" and "1" give 1 and 2; answers() lets no other unwritten name but length
        // through.
        return n_name == QLatin1String("length") ? 2 : n_name.toInt() + 1;
    case Answers::Ones:
        return 1;
    case Answers::Self:
        return m_subject;
    case Answers::Methods: {
        // Kept by name, so that reading a method twice gives the same function.
        auto method = m_methods.constFind(n_name);
        if (method == m_methods.constEnd()) {
            method = m_methods.insert(n_name, m_recorder->method(n_name));
        }
        return *method;
    }
    }
    return QScriptValue();
}

QScriptClass::QueryFlags SweepProbe::queryProperty(
    const QScriptValue &, const QScriptString &n_name, QueryFlags n_flags, uint *)
{
    const QString name = n_name.toString();
    if (n_flags & HandlesWriteAccess) {
        // Noted when written or deleted, in setProperty; __proto__ stays the engine's.
        return name == PROTO ? QueryFlags() : QueryFlags(HandlesWriteAccess);
    }
    note(QStringLiteral("R:") + name);
    return answers(name) ? QueryFlags(HandlesReadAccess) : QueryFlags();
}

QScriptValue SweepProbe::property(const QScriptValue &, const QScriptString &n_name, uint)
{
    return answer(n_name.toString());
}

void SweepProbe::setProperty(
    QScriptValue &, const QScriptString &n_name, uint, const QScriptValue &n_value)
{
    const QString name = n_name.toString();
    if (n_value.isValid()) {
        note(QStringLiteral("W:") + name);
        // Stored even when the note was dropped, and taken out of m_deleted so that a name is in
        // one of the two at most.
        m_written.insert(name, n_value);
        m_deleted.remove(name);
    } else {
        note(QStringLiteral("D:") + name);
        m_written.remove(name);
        m_deleted.insert(name);
    }
}

QScriptValue::PropertyFlags SweepProbe::propertyFlags(
    const QScriptValue &, const QScriptString &, uint)
{
    // No flags leaves each name writable and deletable, so that deletes reach setProperty.
    return QScriptValue::PropertyFlags();
}
