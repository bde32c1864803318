#ifndef COMPAREDENGINEPROTOCOL_H
#define COMPAREDENGINEPROTOCOL_H

#include "BareEngineRun.h"
#include "RelationBodyGrammar.h"
#include "RelationRunOutcome.h"

#include <QByteArray>
#include <QStringList>

// The messages between the fuzz target and the process its compared engines run in
// (ComparedEngineProcess, ComparedEngineServer). A request holds what BareEngineRun::run takes;
// an answer, how the run ended. Each message is a frame: the length of what follows in four
// bytes, then a QDataStream of the message, so that a value keeps its types item by item.
class ComparedEngineProtocol
{
public:
    struct Request
    {
        RelationBodyGrammar::Body body;
        QStringList declaredNames;
        double input = 0;
        BareEngineRun::Engine engine = BareEngineRun::Engine::Bare;
    };

    struct Answer
    {
        RelationRunOutcome outcome;
        // Empty where the outcome came whole; else why its value could not be sent.
        QString unsent;
        // Whether the process ends once this answer is written (it holds more memory than it
        // should take into the next run).
        bool retiring = false;
    };

    // The length of a frame's head.
    static constexpr int HEAD = 4;
    // The longest message read: far more than any value within the program's limits.
    static constexpr quint32 MAX_MESSAGE = 1u << 30;

    static QByteArray requestFrame(const Request &n_request);
    static QByteArray answerFrame(const Answer &n_answer);
    // Read from a frame's message; false where it is no such message.
    static bool readRequest(const QByteArray &n_message, Request *n_request);
    static bool readAnswer(const QByteArray &n_message, Answer *n_answer);
    // The length a frame's head gives.
    static quint32 messageLength(const QByteArray &n_head);

    // Blocking reads and writes of whole frames on the socket n_fd; false at the end of the
    // stream or on an error.
    static bool readFrame(int n_fd, QByteArray *n_message);
    static bool writeAll(int n_fd, const QByteArray &n_bytes);

private:
    ComparedEngineProtocol() = delete;
};

#endif // COMPAREDENGINEPROTOCOL_H
