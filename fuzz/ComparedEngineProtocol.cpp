/*
 * Turns requests and answers into frames and back, and moves their bytes over a socket. A message
 * is streamed into a buffer of its own first, as its length has to stand ahead of it; the reading
 * side takes the head, learns how much follows and reads just that. Each reader takes the fields
 * in the order its writer put them, so the two have to change together. A reader that returns
 * false may leave its target partly filled.
 */
#include "ComparedEngineProtocol.h"

#include <QDataStream>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends have to set the same version, as the layout of streamed values depends on it.
const QDataStream::Version VERSION = QDataStream::Qt_5_15;

// QDataStream writes the length big-endian: a message of 5 bytes gets the head 00 00 00 05, a
// frame of 9 bytes in all.
QByteArray framed(const QByteArray &n_message)
{
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head.setVersion(VERSION);
    head << quint32(n_message.size());
    return frame + n_message;
}

// Empty where the stream failed. A message that succeeded is not empty, its kind alone taking a
// byte, so answerFrame() can tell the two apart by that.
QByteArray answerMessage(const ComparedEngineProtocol::Answer &n_answer, bool n_withValue)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(VERSION);
    out << quint8(n_answer.outcome.kind) << n_answer.outcome.message << n_answer.unsent
        << n_answer.retiring;
    // An invalid QVariant still takes its place in the stream, so readAnswer() reads the same
    // fields with or without a value.
    out << (n_withValue ? n_answer.outcome.value : QVariant());
    return out.status() == QDataStream::Ok ? message : QByteArray();
}

// A socket may hand over fewer bytes than asked for, so the loop goes on from where the last read
// stopped.
bool readAll(int n_fd, char *n_bytes, qint64 n_count)
{
    qint64 done = 0;
    while (done < n_count) {
        const ssize_t read = ::read(n_fd, n_bytes + done, size_t(n_count - done));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the stream; inside a message it is a failure too, as the rest will
        // not come.
        if (read <= 0) {
            return false;
        }
        done += read;
    }
    return true;
}

} // namespace

QByteArray ComparedEngineProtocol::requestFrame(const Request &n_request)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(VERSION);
    out << n_request.body.text << quint8(n_request.body.output) << n_request.declaredNames
        << n_request.input << quint8(n_request.engine);
    return framed(message);
}

QByteArray ComparedEngineProtocol::answerFrame(const Answer &n_answer)
{
    QByteArray message = answerMessage(n_answer, true);
    if (message.isEmpty()) {
        // A value of a type the stream cannot hold: the answer says so, without it.
        Answer unsent = n_answer;
        unsent.unsent = QStringLiteral("its value, of the type %1, could not be sent")
                            .arg(QString::fromLatin1(n_answer.outcome.value.typeName()));
        message = answerMessage(unsent, false);
    }
    return framed(message);
}

bool ComparedEngineProtocol::readRequest(const QByteArray &n_message, Request *n_request)
{
    QDataStream in(n_message);
    in.setVersion(VERSION);
    quint8 output = 0;
    quint8 engine = 0;
    in >> n_request->body.text >> output >> n_request->declaredNames >> n_request->input >> engine;
    n_request->body.output = static_cast<RelationBodyGrammar::Output>(output);
    n_request->engine = static_cast<BareEngineRun::Engine>(engine);
    // The numbers are checked after the casts, so the request is to be used only on true. An
    // engine numbered above WithEmptyAgent is refused: one added after it needs this bound moved.
    return in.status() == QDataStream::Ok && output < RelationBodyGrammar::OUTPUT_COUNT
        && engine <= quint8(BareEngineRun::Engine::WithEmptyAgent);
}

bool ComparedEngineProtocol::readAnswer(const QByteArray &n_message, Answer *n_answer)
{
    QDataStream in(n_message);
    in.setVersion(VERSION);
    quint8 kind = 0;
    in >> kind >> n_answer->outcome.message >> n_answer->unsent >> n_answer->retiring
        >> n_answer->outcome.value;
    n_answer->outcome.kind = static_cast<RelationRunOutcome::Kind>(kind);
    return in.status() == QDataStream::Ok && kind <= quint8(RelationRunOutcome::Kind::Stopped);
}

// Reads the first four bytes only, so n_head may hold more than the head.
quint32 ComparedEngineProtocol::messageLength(const QByteArray &n_head)
{
    QDataStream in(n_head);
    in.setVersion(VERSION);
    quint32 length = 0;
    in >> length;
    return length;
}

bool ComparedEngineProtocol::readFrame(int n_fd, QByteArray *n_message)
{
    QByteArray head(HEAD, Qt::Uninitialized);
    if (!readAll(n_fd, head.data(), HEAD)) {
        return false;
    }
    const quint32 length = messageLength(head);
    // Checked before the resize, so that a broken head cannot ask for gigabytes; it also keeps the
    // length within an int.
    if (length > MAX_MESSAGE) {
        return false;
    }
    n_message->resize(int(length));
    return readAll(n_fd, n_message->data(), length);
}

bool ComparedEngineProtocol::writeAll(int n_fd, const QByteArray &n_bytes)
{
    qint64 done = 0;
    while (done < n_bytes.size()) {
        // A peer gone raises no SIGPIPE, which would end the fuzz target.
        const ssize_t written
            = ::send(n_fd, n_bytes.constData() + done, size_t(n_bytes.size() - done), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}
