#pragma once

#include "core/SimulationPreparation.h"
#include "core/TMYPoint3D.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCelObjCollection;

// The paths the bodies of a changed set-up will take, shown while a body or its arrow is dragged: a copy
// prepared from the changed texts as OK prepares it and run tick by tick with the set-up's own step, its
// trail samples collected as the run's trails store them (positions in the view's frame, m). Plain data
// and plain functions: the program runs ComputePreview on a worker thread, never on the user-interface
// thread, and a test calls it directly.

struct PreviewRequest {
    PreparationInput input;   // the bodies as the drag leaves them, the switches and the drift in force
    TSimulationData setup;    // the set-up's settings: step, scale, G
    size_t draggedBody = 0;
};

struct PreviewPaths {
    std::vector<std::vector<TMYPoint3D>> paths;  // per body, from its start, in the view's frame (m)
    std::vector<uint32_t> colours;               // per body, ARGB
    double spanSeconds = 0.0;  // simulated time the paths cover
    bool collided = false;     // the paths end where two bodies meet
    std::string refusal;       // why the set-up cannot be prepared; then there are no paths
};

// About one period (s) of the body about the one that pulls it hardest: 2 pi sqrt(a^3 / (G (m1 + m2)))
// with a from the pair's energy; 0 when it is not bound to that body (or there is none).
double BoundPeriod(const TCelObjCollection &collection, size_t body);

// How many ticks the preview runs: one period of the dragged body, or EscapeTicks when it escapes, and
// never more than the work budget allows for the number of bodies and the integrator (PreviewTickBudget:
// about a quarter of a second of one core).
inline constexpr int EscapeTicks = 300;
int PreviewTickBudget(size_t bodies, IntegratorScheme integrator);
int PreviewTicks(const TCelObjCollection &prepared, size_t draggedBody);

// What the caller may do while the preview is computed: stop it (the paths so far come back), and see
// the paths grow, after 4, 8, 16, ... ticks, so that the near part shows long before the whole period.
struct PreviewControl {
    const std::atomic<bool> *cancelled = nullptr;
    std::function<void(const PreviewPaths &)> progress;
};

// Prepares the copy quietly and runs it.
PreviewPaths ComputePreview(const PreviewRequest &request, const PreviewControl &control = {});
