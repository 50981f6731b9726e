#include "field/ParallelFor.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

void ParallelFor(int count, const std::function<void(int)> &work)
{
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            work(i);
    };
    std::mutex mutex;
    std::condition_variable finished;
    int helpersRunning = 0;
    const int helpers = std::min(count, QThread::idealThreadCount()) - 1;
    for (int h = 0; h < helpers; ++h) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++helpersRunning;
        }
        const bool started = QThreadPool::globalInstance()->tryStart([&] {
            drain();
            // Notified under the lock: the waiting thread cannot leave (and destroy these) before it is done.
            std::lock_guard<std::mutex> lock(mutex);
            --helpersRunning;
            finished.notify_all();
        });
        if (!started) {
            std::lock_guard<std::mutex> lock(mutex);
            --helpersRunning;
            break;
        }
    }
    drain();
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return helpersRunning == 0; });
}
