// The clock bounded runs are timed by, and the tick thread counting its moves during watched runs.
#include "ScriptRunClock.h"

#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How often the tick thread counts the clock's moves, and how long it goes on counting after the
// last watched run ended: the runs of a model one after another then find it counting.
constexpr std::chrono::milliseconds TICK { 1 };
constexpr std::chrono::seconds LINGER { 1 };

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
std::atomic<ScriptRunClock::Ticker *> ScriptRunClock::s_ticker { nullptr };

// The tick thread: counts the clock's moves by a TICK while watched runs are in progress, and for
// a LINGER after the last one ended. Started at the first watched run and never stopped: it
// sleeps while no run is in progress and ends with the program.
class ScriptRunClock::Ticker
{
public:
    // The ticker, started when it is not yet; nullptr when its thread could not be started.
    static Ticker *started()
    {
        static Ticker *const ticker = []() -> Ticker * {
            try {
                auto ticker = std::make_unique<Ticker>();
                std::thread(&Ticker::count, ticker.get()).detach();
                s_ticker.store(ticker.get(), std::memory_order_release);
                return ticker.release();
            } catch (...) {
                return nullptr;
            }
        }();
        return ticker;
    }

    bool isCounting() const { return m_runs.load() > 0; }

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
            while (std::chrono::steady_clock::now() - lastRun < LINGER) {
                std::this_thread::sleep_for(TICK);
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
    const Ticker *ticker = s_ticker.load(std::memory_order_acquire);
    return ticker != nullptr && ticker->isCounting();
}

bool ScriptRunClock::Ticking::start()
{
    if (m_started) {
        return true;
    }
    Ticker *ticker = Ticker::started();
    if (ticker == nullptr) {
        return false;
    }
    ticker->runStarted();
    m_started = true;
    return true;
}

ScriptRunClock::Ticking::~Ticking()
{
    if (m_started) {
        Ticker::started()->runEnded();
    }
}
