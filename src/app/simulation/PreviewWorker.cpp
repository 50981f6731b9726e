#include "app/simulation/PreviewWorker.h"

PreviewWorker::PreviewWorker(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

PreviewWorker::~PreviewWorker()
{
    cancel();
    m_pool.waitForDone();
}

void PreviewWorker::request(PreviewRequest request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_pending = std::move(request);
    if (m_cancelled)
        m_cancelled->store(true);
    if (!m_working) {
        m_working = true;
        m_pool.start([this] { work(); });
    }
}

void PreviewWorker::cancel()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_pending.reset();
    if (m_cancelled)
        m_cancelled->store(true);
}

void PreviewWorker::waitForDone() { m_pool.waitForDone(); }

void PreviewWorker::work()
{
    for (;;) {
        PreviewRequest request;
        unsigned generation = 0;
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_pending) {
                m_working = false;
                m_cancelled.reset();
                return;
            }
            request = std::move(*m_pending);
            m_pending.reset();
            generation = m_generation;
            m_cancelled = cancelled;
        }
        PreviewControl control;
        control.cancelled = cancelled.get();
        control.progress = [this, generation](const PreviewPaths &paths) { report(paths, false, generation); };
        PreviewPaths paths = ComputePreview(request, control);
        if (!cancelled->load())
            report(std::move(paths), true, generation);
    }
}

void PreviewWorker::report(PreviewPaths paths, bool finished, unsigned generation)
{
    if (generation != m_generation)
        return;
    // Queued to this object: a report still on its way when the worker is gone is never delivered.
    QMetaObject::invokeMethod(
        this,
        [this, paths = std::move(paths), finished, generation] {
            if (generation == m_generation)
                emit updated(paths, finished);
        },
        Qt::QueuedConnection);
}
