#pragma once

#include "app/services/URLOpen.h"

#include <QStringList>

// Records what the desktop would have been asked to open (a web page, an installer) and answers as told;
// installs itself for its lifetime.
class RecordingUrlOpen : public UrlOpenService {
public:
    RecordingUrlOpen() { UrlOpenService::install(this); }
    ~RecordingUrlOpen() override { UrlOpenService::install(nullptr); }
    RecordingUrlOpen(const RecordingUrlOpen &) = delete;
    RecordingUrlOpen &operator=(const RecordingUrlOpen &) = delete;

    bool open(const QString &url) override
    {
        opened << url;
        return succeeds;
    }
    QStringList opened;
    bool succeeds = true;
};
