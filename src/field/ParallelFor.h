#pragma once

#include <functional>

// Runs work(0) ... work(count - 1) on the calling thread and on whichever of the application thread
// pool's threads are free, each index once, and returns when all are done. The calling thread takes part,
// so the work finishes even when the pool is busy with other tasks.
void ParallelFor(int count, const std::function<void(int)> &work);
