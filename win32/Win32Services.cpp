/*
 * Provides the form's platform services on Win32: message boxes, opening an exported file in
 * notepad from the system folder, and running an operation with progress. RunWithProgress runs the
 * operation on a worker thread while the calling thread keeps dispatching messages. It drops
 * keyboard and mouse input meant for any window but the progress window, and a progress window
 * appears at once or after a delay. The cancel button or closing the progress window sets a shared
 * atomic flag, which SharedProgress::Advance reports back to the operation. The worker ends the
 * loop by posting a thread message. UTF-8 texts become UTF-16 through ToWide.
 */
#include "Win32Services.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <thread>
#include <utility>

#include "WideText.h"

namespace {

UINT IconStyle(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Error:
        return MB_ICONERROR;
    case TMessageIcon::Warning:
        return MB_ICONWARNING;
    case TMessageIcon::Information:
        return MB_ICONINFORMATION;
    }
    // Reached only for a value outside the three enumerators, which then gets the error icon.
    return MB_ICONERROR;
}

// A progress report the worker writes and the window's loop reads.
class SharedProgress : public IProgressReport {
public:
    explicit SharedProgress(std::atomic<bool>& cancelled) : cancelled_(cancelled) {}
    // Stores the count for the window's loop to draw and returns false once cancelled, so that the
    // operation can stop.
    bool Advance(std::uint64_t done) override {
        Done.store(done);
        return !cancelled_.load();
    }
    std::atomic<std::uint64_t> Done{0};

private:
    std::atomic<bool>& cancelled_;
};

constexpr int CancelButtonId = 2;
// Posted to the calling thread with no window, so it reaches PeekMessage with a null hwnd.
constexpr UINT OperationFinished = WM_APP + 1;

// The progress window: the operation's text, a bar and a cancel button.
struct ProgressWindow {
    HWND Window = nullptr;
    HWND Bar = nullptr;
};

// Reads the cancel flag that ShowProgressWindow stored in GWLP_USERDATA. A control's WM_COMMAND
// carries the button's handle in lParam, so the button disables itself after one press.
LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == CancelButtonId) {
        auto* cancelled =
            reinterpret_cast<std::atomic<bool>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        cancelled->store(true);
        EnableWindow(reinterpret_cast<HWND>(lParam), FALSE);
        return 0;
    }
    if (message == WM_CLOSE) { // as the cancel button
        auto* cancelled =
            reinterpret_cast<std::atomic<bool>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        cancelled->store(true);
        // Returning 0 keeps the window alive; RunWithProgress destroys it once the worker has
        // finished.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

ProgressWindow ShowProgressWindow(HWND owner, const std::wstring& text,
                                  std::atomic<bool>& cancelled) {
    static const wchar_t* const ClassName = L"ipsubnet.Progress";
    // The static initializer registers the class only on the first call.
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ProgressProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = ClassName;
        return RegisterClassW(&windowClass);
    }();
    (void)registered;
    RECT frame{0, 0, 360, 110};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Grows the 360 by 110 client area to the full window size, which is then centred on the
    // owner's rectangle.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (ownerRect.left + ownerRect.right - width) / 2;
    const int top = (ownerRect.top + ownerRect.bottom - height) / 2;
    ProgressWindow progress;
    progress.Window =
        CreateWindowExW(WS_EX_DLGMODALFRAME, ClassName, text.c_str(), style, left, top, width,
                        height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(progress.Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&cancelled));
    HFONT font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HWND label = CreateWindowW(L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, 12, 10, 336, 20,
                               progress.Window, nullptr, nullptr, nullptr);
    progress.Bar = CreateWindowW(PROGRESS_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 12, 36, 336, 20,
                                 progress.Window, nullptr, nullptr, nullptr);
    // The range 0 to 1000 lets the loop set the position in thousandths of the total.
    SendMessageW(progress.Bar, PBM_SETRANGE32, 0, 1000);
    HWND cancel =
        CreateWindowW(L"BUTTON", L"取消", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 268, 72, 80, 26,
                      progress.Window, reinterpret_cast<HMENU>(CancelButtonId), nullptr, nullptr);
    for (HWND child : {label, cancel})
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ShowWindow(progress.Window, SW_SHOWNORMAL);
    return progress;
}

} // namespace

void Win32Services::ShowMessageBox(const std::string& text, const std::string& title,
                                   TMessageIcon icon) {
    MessageBoxW(owner_, ToWide(text).c_str(), ToWide(title).c_str(), MB_OK | IconStyle(icon));
}

std::string Win32Services::EditorPath() {
    char folder[MAX_PATH] = {};
    // GetSystemDirectoryA returns the length without the terminating null, and that length sizes
    // the string.
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    return std::string(folder, length) + "\\notepad.exe";
}

void Win32Services::OpenInTextEditor(const std::string& path) {
    // The shell starts the editor on the file just written, relative to the
    // current folder; its result is not examined.
    const std::string parameters = ".\\" + path;
    ShellExecuteA(owner_, "Open", EditorPath().c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

bool Win32Services::RunWithProgress(const std::string& text, std::uint64_t total,
                                    const std::function<bool(IProgressReport&)>& operation) {
    // The flag is reset at each call, so a cancel from an earlier run does not carry over.
    cancelled_.store(false);
    running_ = true;
    SharedProgress progress(cancelled_);
    bool result = false;
    std::exception_ptr failure;
    const DWORD threadId = GetCurrentThreadId();
    // Captures locals by reference. They outlive the thread because worker.join comes before any
    // return or rethrow.
    std::thread worker([&] {
        try {
            result = operation(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        PostThreadMessageW(threadId, OperationFinished, 0, 0);
    });

    // The window's own loop goes on, without its input: the operation may
    // read what the window shows.
    const bool atOnce = ProgressShowsAtOnce(total);
    const ULONGLONG started = GetTickCount64();
    ProgressWindow window;
    HCURSOR previousCursor = SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    MSG message{};
    bool finished = false;
    while (!finished) {
        if (!window.Window && (atOnce || GetTickCount64() - started >= ProgressDelayMs))
            window = ShowProgressWindow(owner_, ToWide(text), cancelled_);
        if (window.Bar && total > 0)
            SendMessageW(window.Bar, PBM_SETPOS,
                         static_cast<WPARAM>(progress.Done.load() * 1000 / total), 0);
        // Waits up to 50 ms or until a message arrives, so the bar and the delay check refresh at
        // least that often.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.hwnd == nullptr && message.message == OperationFinished) {
                finished = true;
                // Continue drains the messages already queued before the loop ends.
                continue;
            }
            const bool input =
                (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
            const bool toProgress = window.Window && (message.hwnd == window.Window ||
                                                      IsChild(window.Window, message.hwnd));
            // Input for the owner is dropped, so the user cannot change what the operation may be
            // reading.
            if (input && !toProgress)
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Join comes before cleanup, so that the operation has finished with progress and with result.
    worker.join();
    if (window.Window)
        DestroyWindow(window.Window);
    SetCursor(previousCursor);
    running_ = false;
    // A close requested during the run, recorded in closeOwner_, is posted now, and only once.
    if (std::exchange(closeOwner_, false))
        PostMessageW(owner_, WM_CLOSE, 0, 0);
    // Rethrown on the calling thread only after the window, the cursor and running_ are restored.
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
