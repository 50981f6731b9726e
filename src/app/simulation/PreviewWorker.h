#pragma once

#include "core/OrbitPreview.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

// Computes orbit previews off the user-interface thread, one at a time on a thread of its own: a new
// request cancels the one being computed, which stops within a tick, and the newest request is taken
// next. Reports reach the user-interface thread through `updated`, first the growing paths and then the
// whole; a report of a request that a newer one (or cancel) has replaced is dropped. The destructor
// cancels and waits for the thread.
class PreviewWorker : public QObject {
    Q_OBJECT
public:
    explicit PreviewWorker(QObject *parent = nullptr);
    ~PreviewWorker() override;

    void request(PreviewRequest request);
    // Stops the computation and drops every report until the next request.
    void cancel();
    // Waits until no computation runs (for tests and benchmarks; the program never waits).
    void waitForDone();

signals:
    // finished: the paths cover the whole span (or end at a collision); otherwise more will follow.
    void updated(const PreviewPaths &paths, bool finished);

private:
    void work();
    void report(PreviewPaths paths, bool finished, unsigned generation);

    QThreadPool m_pool;
    std::mutex m_mutex;
    std::optional<PreviewRequest> m_pending;  // guarded by m_mutex
    bool m_working = false;                   // guarded by m_mutex
    std::shared_ptr<std::atomic<bool>> m_cancelled;  // of the computation running; guarded by m_mutex
    std::atomic<unsigned> m_generation{0};           // of the newest request or cancel
};
