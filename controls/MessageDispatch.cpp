#include "MessageDispatch.h"

TMessageDispatch::TMessageDispatch(IPlatformServices& services, std::string applicationTitle)
    : services_(services), applicationTitle_(std::move(applicationTitle)) {}

void TMessageDispatch::Deliver(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const EAbort&) {
        // Already reported by the operation itself.
    } catch (const std::exception& failure) {
        ShowException(failure.what());
    } catch (...) {
        ShowException("Unknown failure");
    }
}

void TMessageDispatch::ShowException(const std::string& message) noexcept {
    try {
        std::string text = message;
        if (text.empty() || text.back() != '.')
            text += '.';
        services_.ShowMessageBox(text, applicationTitle_, TMessageIcon::Error);
    } catch (...) {
        // Nothing is left to report a failure of the error box itself with.
    }
}
