// The Win32 view over the real form, run under Wine: the window's size, each
// control at the form's place, the key filter on a real edit, the up-down,
// the list's rows and an edited caption reaching the export.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Unit1.h"
#include "WideText.h"
#include "Win32Services.h"
#include "ZelvanDialog.h"

namespace fs = std::filesystem;

namespace {

// The Win32 services with message boxes and the editor's launch recorded.
class RecordingWin32Services : public Win32Services {
public:
    // Only the text is recorded; the title and icon are dropped, so tests here compare box text
    // alone.
    void ShowMessageBox(const std::string& text, const std::string&, TMessageIcon) override {
        Boxes.push_back(text);
    }
    // Records the path instead of starting an editor, so an export test can check which file would
    // be opened without launching a process.
    void OpenInTextEditor(const std::string& path) override { Opened.push_back(path); }
    std::vector<std::string> Boxes;
    std::vector<std::string> Opened;
};

// Reads the file whole in binary mode, so line endings are compared exactly. A file that cannot be
// opened gives an empty string.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The buffer holds length + 1 wide characters because GetWindowTextW writes a terminating null. It
// is then cut back to length before the UTF-8 conversion.
std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return ToUtf8(text);
}

// Drains the queue without blocking, so posted notifications from clicks, focus changes and closes
// reach their handlers before the test checks the form.
void ProcessMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class Win32View : public ::testing::Test {
protected:
    // Registers the common control classes once for the suite. The dialog's list view, up-down and
    // progress windows cannot be created without them.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                           ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }

    // Each test gets a fresh form and window. Create, then Show, then a message pump, so the
    // window is laid out and initialised before any check.
    Win32View() {
        dialog.Create();
        dialog.Show();
        ProcessMessages();
    }

    // EXPECT rather than ASSERT, so a missing control is recorded against its name while the test
    // goes on with a null handle.
    HWND Control(const char* name) const {
        HWND window = dialog.Control(name);
        EXPECT_NE(window, nullptr) << name;
        return window;
    }

    // Declaration order is construction order: the services must exist before the form that takes
    // them, and the form before the dialog built over it.
    RecordingWin32Services services;
    TfrmZelvan form{services};
    ZelvanDialog dialog{form, services};
};

TEST_F(Win32View, ClientAreaAndEveryControlAtTheFormsPlace) {
    RECT client{};
    GetClientRect(dialog.Window(), &client);
    EXPECT_EQ(client.right - client.left, TfrmZelvan::ClientWidth);
    EXPECT_EQ(client.bottom - client.top, TfrmZelvan::ClientHeight);
    EXPECT_EQ(GetWindowLongW(dialog.Window(), GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0)
        << "not resizable, no maximise";

    // Visibility must agree in both directions. Geometry is compared only for visible controls.
    int checked = 0;
    for (const TControl* control : form.Controls()) {
        SCOPED_TRACE(control->Name());
        HWND window = Control(control->Name().c_str());
        EXPECT_EQ(IsWindowVisible(window) != FALSE, control->Visible);
        if (!control->Visible)
            continue;
        RECT rect{};
        GetWindowRect(window, &rect);
        // Treats the RECT as two POINTs and maps both corners from screen to dialog client
        // coordinates, so they are comparable with the form's Bounds.
        MapWindowPoints(HWND_DESKTOP, dialog.Window(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, control->Bounds.Left);
        EXPECT_EQ(rect.top, control->Bounds.Top);
        // An auto-sized label takes its size from its text, so only its position is checked.
        const bool sizedByText =
            control->Kind() == TControlKind::Label && static_cast<const TLabel*>(control)->AutoSize;
        if (!sizedByText) {
            EXPECT_EQ(rect.right - rect.left, control->Bounds.Width);
            EXPECT_EQ(rect.bottom - rect.top, control->Bounds.Height);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 56) << "every control but the hidden Button5";
    EXPECT_EQ(WindowText(Control("lblIPtype")), "192.168.1.0  是 C 类IP地址  缺省子网掩码");
}

TEST_F(Win32View, TypedCharactersPassTheKeyFilterAndPasteDoesNot) {
    HWND octet = Control("edtIPBit4");
    form.edtIPBit4.SetText("");
    EXPECT_EQ(WindowText(octet), "");
    // Each character goes through WM_CHAR, the path the key filter sees. From "1a-2 3.4" the
    // letters, sign, space and dot are refused and the fourth digit exceeds the three-digit limit,
    // leaving "123".
    for (const wchar_t key : std::wstring(L"1a-2 3.4"))
        SendMessageW(octet, WM_CHAR, key, 0);
    EXPECT_EQ(WindowText(octet), "123") << "digits only, three at most";
    EXPECT_EQ(form.edtIPBit4.Text(), "123");

    HWND prefix = Control("Edit5");
    SendMessageW(prefix, EM_SETSEL, 0, -1);
    // Ctrl+V arrives as character 22 when typed; the filter refuses it, so the prefix stays "24".
    SendMessageW(prefix, WM_CHAR, 22, 0); // Ctrl+V as a typed character
    EXPECT_EQ(form.Edit5.Text(), "24");
    // EM_REPLACESEL inserts text without any WM_CHAR, so the filter never runs. The form receives
    // "x", its integer conversion fails, and exactly one box is shown.
    SendMessageW(prefix, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x")); // as a paste
    EXPECT_EQ(form.Edit5.Text(), "x") << "pasted text is not filtered";
    ASSERT_EQ(services.Boxes.size(), 1U);
    EXPECT_EQ(services.Boxes[0], "'x' is not a valid integer value.");
}

TEST_F(Win32View, UpDownStepsThePrefix) {
    HWND upDown = Control("UpDown1");
    RECT rect{};
    GetClientRect(upDown, &rect);
    // Aims at the horizontal middle, a quarter of the way down, which is inside the upper arrow. A
    // press and release steps 24 to 25; the pump then delivers the resulting notifications.
    const LPARAM upper = MAKELPARAM(rect.right / 2, rect.bottom / 4);
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    SendMessageW(upDown, WM_LBUTTONUP, 0, upper);
    ProcessMessages();
    EXPECT_EQ(form.Edit5.Text(), "25");
    EXPECT_EQ(WindowText(Control("Edit5")), "25");
    EXPECT_EQ(form.edtAvaAddr.Text(), "126") << "the prefix derivation ran";
}

TEST_F(Win32View, ListShowsTheFormsRowsAndAnEditedCaptionReachesTheExport) {
    HWND list = Control("ipListView");
    // Ten rows come from the calculation the form made at start. Row 9 column 3 is the broadcast
    // of the tenth /24 block, and row 0 column 1 is the first usable address.
    EXPECT_EQ(ListView_GetItemCount(list), 10);
    wchar_t text[64] = {};
    ListView_GetItemText(list, 9, 3, text, 64);
    EXPECT_EQ(ToUtf8(text), "192.168.10.255");
    ListView_GetItemText(list, 0, 1, text, 64);
    EXPECT_EQ(ToUtf8(text), "192.168.1.1");

    SetFocus(list);
    // Label editing needs the list to have focus. The returned handle is the in-place edit
    // control.
    HWND editor = ListView_EditLabel(list, 1);
    ASSERT_NE(editor, nullptr);
    SetWindowTextW(editor, L"a|b");
    // Moving focus away ends the edit and keeps its text. The pump delivers the end-of-edit
    // notification that writes "a|b" into the form's row 1 caption.
    SetFocus(Control("edtIPBit1")); // leaving the editor keeps the text
    ProcessMessages();
    EXPECT_EQ(form.ipListView.Row(1)[0], "a|b");

    // The export writes ipList.txt into the current directory. The test therefore switches into a
    // fresh temporary folder and switches back before comparing the output.
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / "ipsubnet-win32-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    form.Button2.UserClick();
    fs::current_path(previous);
    EXPECT_EQ(FileBytes(folder / "ipList.txt"),
              FileBytes(fs::path(IPSUBNET_EXPECTED) / "edited-caption-export.txt"));
    EXPECT_EQ(services.Opened, std::vector<std::string>{"ipList.txt"});
    EXPECT_TRUE(services.Boxes.empty());
    fs::remove_all(folder);
}

// The export runs on a worker thread while the window's loop goes on;
// closing the window meanwhile cancels it, and the window closes after.
TEST_F(Win32View, ClosingTheWindowDuringALongExportCancelsIt) {
    // 4000000 rows of /32 blocks make the export long enough for the window's loop to handle the
    // close before the export finishes.
    form.edtSubCount.SetText("4000000");
    form.Edit5.SetText("32");
    form.Button1.UserClick();
    ASSERT_EQ(form.ipListView.RowCount(), 4000000U);

    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / "ipsubnet-win32-cancel";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "ipList.txt") << "old";
    fs::current_path(folder);
    // Posted, not sent, so WM_CLOSE waits in the queue until the export's message loop picks it
    // up.
    PostMessageW(dialog.Window(), WM_CLOSE, 0, 0); // handled inside the export's loop
    form.Button2.UserClick();
    ProcessMessages();
    fs::current_path(previous);

    // After cancellation the old file is untouched and is the only entry left. Nothing is opened
    // and no box is shown.
    EXPECT_FALSE(IsWindow(dialog.Window())) << "closed once the export stopped";
    EXPECT_EQ(FileBytes(folder / "ipList.txt"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file left";
    EXPECT_TRUE(services.Opened.empty());
    EXPECT_TRUE(services.Boxes.empty());
    fs::remove_all(folder);
}

// The editor path is notepad.exe in the system directory reported by GetSystemDirectoryA.
TEST(Win32Editor, IsNotepadFromTheSystemFolder) {
    const std::string path = Win32Services::EditorPath();
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    EXPECT_EQ(path, std::string(system) + "\\notepad.exe");
}

} // namespace
