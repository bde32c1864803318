// An object that notes every name the engine looks up on it, so that what a built-in reads and
// writes on what it is given comes out of the engine itself.
#ifndef SWEEPPROBE_H
#define SWEEPPROBE_H

#include <QHash>
#include <QScriptClass>
#include <QScriptValue>
#include <QSet>
#include <QStringList>

class SweepCallRecorder;

// The class of the objects the sweep gives the built-ins in place of the object of a body. The
// engine asks a script class about every name it looks up on such an object, before the object's
// own properties are looked at for a read and before anything is written or deleted, so each
// read, write, delete and presence check is noted ("R:name", "W:name", "D:name") in the order the
// engine makes them; what a read finds depends on the answers the probe was made with, so that one
// reader can be led down each of its paths (a length with items, values that are no functions,
// methods). Names written are kept by the probe itself and read back as written. __proto__ is the
// engine's own and never answered. An iteration of the probe lists only its ordinary own
// properties: a walk over the names of an object is seen through a getter the measurement puts on
// every object it tries (SweepMeasurement).
class SweepProbe : public QScriptClass
{
public:
    // What a read of a name not written before finds.
    enum class Answers {
        // Nothing of the probe's own: what the prototype holds.
        None,
        // A length of 2 and two items, 1 and 2.
        Items,
        // 1 for every name.
        Ones,
        // The object under test itself for every name.
        Self,
        // A function for every name, which notes its calls ("C:name").
        Methods,
    };
    static const int ANSWER_KINDS = 5;
    // At most this many notes a run: a reader that loops stops being noted, and from then on the
    // probe answers nothing, as if it held nothing, so that a loop the probe's answers feed (an
    // expression whose toString, the probe's answer, runs it again) ends there. Left to run, such
    // a loop goes on near the end of the C stack on the program's engine, where the program
    // refuses work, until the bound stops it or the stack runs out, which of the two as the
    // moments the run looks at the clock fall: the measurement, and the space made of it, would
    // differ from one sweep to the next.
    static const int MOST_NOTES = 400;

    SweepProbe(QScriptEngine *n_engine, Answers n_answers, QStringList *n_notes);
    ~SweepProbe() override;

    // The object under test: the probe's object, or an object whose prototype the probe is.
    void setSubject(const QScriptValue &n_subject) { m_subject = n_subject; }
    // Notes are taken only while recording.
    void setRecording(bool n_recording) { m_recording = n_recording; }
    // A note of the sweep's own, such as a call of a function the probe gave.
    void note(const QString &n_note);

    QueryFlags queryProperty(const QScriptValue &n_object, const QScriptString &n_name,
        QueryFlags n_flags, uint *n_id) override;
    QScriptValue property(
        const QScriptValue &n_object, const QScriptString &n_name, uint n_id) override;
    void setProperty(QScriptValue &n_object, const QScriptString &n_name, uint n_id,
        const QScriptValue &n_value) override;
    QScriptValue::PropertyFlags propertyFlags(
        const QScriptValue &n_object, const QScriptString &n_name, uint n_id) override;

private:
    bool answers(const QString &n_name) const;
    bool isFull() const { return m_notes->size() >= MOST_NOTES; }
    QScriptValue answer(const QString &n_name);

    Answers m_answers;
    QStringList *m_notes;
    bool m_recording = false;
    QScriptValue m_subject;
    QHash<QString, QScriptValue> m_written;
    QSet<QString> m_deleted;
    SweepCallRecorder *m_recorder;
    QHash<QString, QScriptValue> m_methods;
};

#endif // SWEEPPROBE_H
