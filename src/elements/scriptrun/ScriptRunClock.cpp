#include "ScriptRunClock.h"

#include <QElapsedTimer>
#include <QScriptEngine>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The time now on the fine monotonic clock, in whole milliseconds rounded up. The coarse clock
// (nowMs) reads the same clock as it stood at its last tick, never later than this.
qint64 fineClockCeilMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + (now.tv_nsec + 999999) / 1000000;
#else
    return ScriptRunClock::nowMs() + 1;
#endif
}

} // namespace

std::atomic<quint64> ScriptRunClock::s_ticks { 0 };

// Counts the clock's moves by a millisecond while watched runs are in progress, and for a
// second after the last one ended, so that the runs of a model one after another find it
// counting. Made at the first watched run and never destroyed: its thread sleeps while no run
// is in progress and ends with the program.
class ScriptRunClock::Ticker
{
public:
    // The ticker; nullptr when its thread could not be started.
    static Ticker *instance()
    {
        static Ticker *const ticker = []() -> Ticker * {
            try {
                auto ticker = std::make_unique<Ticker>();
                std::thread(&Ticker::count, ticker.get()).detach();
                return ticker.release();
            } catch (...) {
                return nullptr;
            }
        }();
        return ticker;
    }

    void runStarted()
    {
        // The thread either sees this run before it sleeps, or has said it sleeps and is woken.
        if (m_runs.fetch_add(1) == 0 && m_asleep.load()) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_wake.notify_one();
        }
    }

    void runEnded() { m_runs.fetch_sub(1); }

private:
    void count()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_asleep.store(true);
            m_wake.wait(lock, [this]() { return m_runs.load() > 0; });
            m_asleep.store(false);
            lock.unlock();
            auto lastRun = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - lastRun < std::chrono::seconds(1)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                s_ticks.fetch_add(1, std::memory_order_relaxed);
                if (m_runs.load() > 0) {
                    lastRun = std::chrono::steady_clock::now();
                }
            }
            lock.lock();
        }
    }

    std::atomic<int> m_runs { 0 };
    std::atomic<bool> m_asleep { false };
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

qint64 ScriptRunClock::nowMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
#endif
}

qint64 ScriptRunClock::deadlineIn(qint64 n_boundMs)
{
    return fineClockCeilMs() + n_boundMs;
}

bool ScriptRunClock::isTicking()
{
    return Ticker::instance() != nullptr;
}

bool ScriptRunClock::startTicking()
{
    Ticker *ticker = Ticker::instance();
    if (ticker == nullptr) {
        return false;
    }
    ticker->runStarted();
    return true;
}

void ScriptRunClock::stopTicking()
{
    Ticker::instance()->runEnded();
}

void ScriptRunClock::abortEvaluation(QScriptEngine *n_engine)
{
    if (n_engine->isEvaluating()) {
        n_engine->abortEvaluation();
        return;
    }
    // Script code that native code made the engine run (a getter read through
    // QScriptValue::property, a toString) runs outside every evaluation, where the engine
    // ignores a stop; within a context pushed for the moment it takes it.
    n_engine->pushContext();
    n_engine->abortEvaluation();
    n_engine->popContext();
}
