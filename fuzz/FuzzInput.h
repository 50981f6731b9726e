#pragma once

#include "core/DataRecords.h"
#include "core/MessageSink.h"
#include "core/NumberLocale.h"
#include "files/CameraSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Swallows every message, so that printing refusals does not slow a fuzzing run.
inline void InstallSilentSink()
{
    class SilentSink : public MessageSink {
    public:
        void show(Kind, const std::string &) override {}
        Answer askSaveDiscardCancel(const std::string &) override { return Answer::Cancel; }
    };
    static SilentSink sink;
    MessageSink::install(&sink);
}

// What both reader targets do with their bytes: read them as one simulation file under each decimal
// separator into a fresh set-up.
template <typename Reader>
void ReadUnderBothSeparators(const uint8_t *data, size_t size, Reader read)
{
    InstallSilentSink();
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    for (NumberLocale locale : {NumberLocale::point(), NumberLocale::comma()}) {
        TSimulationData setup;
        setup.Empty();
        CameraSettings camera;
        read(bytes, setup, camera, locale);
    }
}
