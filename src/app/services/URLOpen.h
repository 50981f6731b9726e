#pragma once

#include <QString>

// Opens an address with the desktop's registered handler: a web page in the default browser, a
// downloaded installer (a file address) with the program registered for it. A test answers itself.
class UrlOpenService {
public:
    virtual ~UrlOpenService() = default;
    // False when the desktop reports that it could not open the address.
    virtual bool open(const QString &url) = 0;

    // Installs service for the whole process (not owned; nullptr restores the desktop's browser).
    static void install(UrlOpenService *service);
    static UrlOpenService &current();
};

namespace TUrlOpen {
// Failures of the browser are not reported: the program cannot act on them.
void Open(const QString &url);
}
