#pragma once

#include <QString>

// Opens a web address with the desktop's registered handler (the default browser); a test answers itself.
class UrlOpenService {
public:
    virtual ~UrlOpenService() = default;
    // Failures of the browser are not reported: the program cannot act on them.
    virtual void open(const QString &url) = 0;

    // Installs service for the whole process (not owned; nullptr restores the desktop's browser).
    static void install(UrlOpenService *service);
    static UrlOpenService &current();
};

namespace TUrlOpen {
void Open(const QString &url);
}
