#pragma once

#include "core/ReplaceableService.h"

class QImage;
class QString;

// Puts pictures and text on the desktop's clipboard; a test records them instead.
class ClipboardService : public ReplaceableService<ClipboardService> {
public:
    virtual ~ClipboardService() = default;
    virtual void putImage(const QImage &picture);
    virtual void putText(const QString &text);
    // The desktop's clipboard used while no other is installed.
    static ClipboardService &platformDefault();
};
