#pragma once

#include <exception>
#include <functional>
#include <string>

#include "PlatformServices.h"

// Ends an operation that has already told the user why, through its own
// message box; the dispatch shows nothing more for it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The one place where failures of event handlers are caught: what the window
// system delivers (a click, a typed key, a change of a field's text) runs
// through Deliver. A failure ends the handler, is shown once in the default
// error box, and the window carries on. Handlers that call each other directly
// (an invoked click) are not guarded, so a failure ends the caller too.
class TMessageDispatch {
public:
    TMessageDispatch(IPlatformServices& services, std::string applicationTitle);

    void Deliver(const std::function<void()>& handler) noexcept;

    // The default error box: the message with a full stop, an error icon, OK,
    // and the application's title.
    void ShowException(const std::string& message) noexcept;

    IPlatformServices& Services() { return services_; }

private:
    IPlatformServices& services_;
    std::string applicationTitle_;
};
