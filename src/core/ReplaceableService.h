#pragma once

// A process-wide service that a test replaces: current() is the installed one, or the service's own
// default (Service::platformDefault()) while none is installed. User-interface thread only.
template <typename Service> class ReplaceableService {
public:
    // Installs service for the whole process (not owned; nullptr restores the default).
    static void install(Service *service) { installed() = service; }
    static Service &current() { return installed() ? *installed() : Service::platformDefault(); }

    // Installs service for as long as the installation lives (a test's fixture, the program's main).
    class Installation {
    public:
        explicit Installation(Service &service) { install(&service); }
        ~Installation() { install(nullptr); }
        Installation(const Installation &) = delete;
        Installation &operator=(const Installation &) = delete;
    };

private:
    static Service *&installed()
    {
        static Service *service = nullptr;
        return service;
    }
};
