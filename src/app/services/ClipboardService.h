#pragma once

#include "core/ReplaceableService.h"

class QImage;

// Puts pictures on the desktop's clipboard; a test records them instead.
class ClipboardService : public ReplaceableService<ClipboardService> {
public:
    virtual ~ClipboardService() = default;
    virtual void putImage(const QImage &picture);
    // The desktop's clipboard used while no other is installed.
    static ClipboardService &platformDefault();
};
