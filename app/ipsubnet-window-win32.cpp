// The window program on Windows: the calculator window drawn with Win32.
#include <windows.h>

#include <commctrl.h>

#include "Unit1.h"
#include "Win32Services.h"
#include "ZelvanDialog.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Registers the common control classes before any window is created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                       ICC_UPDOWN_CLASS | ICC_BAR_CLASSES |
                                                       ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    Win32Services services;
    // Both are built before the dialog and destroyed only after the message loop ends.
    TfrmZelvan frmZelvan(services);
    ZelvanDialog window(frmZelvan, services);
    window.Create();
    window.Show();

    MSG message{};
    // GetMessageW returns 0 on WM_QUIT and -1 on failure, and both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Messages the dialog reports as handled skip translation and dispatch.
        if (window.HandleDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // After WM_QUIT, wParam holds the exit code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
