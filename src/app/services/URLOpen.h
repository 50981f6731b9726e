#pragma once

#include "core/ReplaceableService.h"

#include <QString>

// Opens an address with the desktop's registered handler: a web page in the default browser, a
// downloaded installer (a file address) with the program registered for it. A test answers itself.
class UrlOpenService : public ReplaceableService<UrlOpenService> {
public:
    virtual ~UrlOpenService() = default;
    // False when the desktop reports that it could not open the address.
    virtual bool open(const QString &url) = 0;
    // The desktop's browser used while no other is installed.
    static UrlOpenService &platformDefault();
};

// A link that leaves the program for the browser: one that begins with exactly "http://" or "https://"
// (in lower case, as written in the page).
bool IsWebAddress(const QString &target);

namespace TUrlOpen {
// Failures of the browser are not reported: the program cannot act on them.
void Open(const QString &url);
}
