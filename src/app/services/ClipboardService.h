#pragma once

class QImage;

// Puts pictures on the desktop's clipboard; a test records them instead.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void putImage(const QImage &picture);

    // Installs service for the whole process (not owned; nullptr restores the desktop's clipboard).
    static void install(ClipboardService *service);
    static ClipboardService &current();
};
