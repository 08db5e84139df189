#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TfrmZelvan;
class TControl;
class TEdit;
class TLabel;
class TButton;
class TUpDown;
class TListView;
class Win32Services;

// Owns one GDI font and deletes it with itself.
class GdiFont {
public:
    explicit GdiFont(HFONT font) : font_(font) {}
    GdiFont(const GdiFont&) = delete;
    GdiFont& operator=(const GdiFont&) = delete;
    ~GdiFont() { DeleteObject(font_); }
    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};

// Draws the calculator form as a native Win32 dialog-style window at its
// fixed pixel layout (client area 999x455 at 96 dpi) and forwards the
// user's actions into it: one native control per control the form
// describes, found by the form's control names.
class ZelvanDialog {
public:
    ZelvanDialog(TfrmZelvan& form, Win32Services& services);
    ZelvanDialog(const ZelvanDialog&) = delete;
    ZelvanDialog& operator=(const ZelvanDialog&) = delete;
    ~ZelvanDialog();

    // Creates the window (hidden until Show).
    HWND Create();
    // Shows the window; the first time, the form calculates (FormShow).
    void Show();
    HWND Window() const { return window_; }
    // The native control of a form control, by the form's name.
    HWND Control(const std::string& name) const;

    // Whether the message belongs to the window's keyboard navigation (Tab,
    // Return on a focused button); the message loop calls it first.
    bool HandleDialogMessage(MSG& message);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void BuildControls();
    HWND BuildControl(TControl& control, int id);
    HWND BuildEdit(TEdit& edit, int id);
    HWND BuildLabel(TLabel& label, int id);
    HWND BuildButton(TButton& button, int id);
    HWND BuildUpDown(TUpDown& upDown, int id);
    HWND BuildList(TListView& list, int id);
    void SetTabOrder();
    void AddToolTips();
    HFONT Font(int pixelHeight);
    void ShowLabel(TLabel& label);

    void OnCommand(int id, int code, HWND control);
    LRESULT OnNotify(NMHDR& header);

    TfrmZelvan& form_;
    Win32Services& services_;
    HWND window_ = nullptr;
    HWND toolTip_ = nullptr;
    HBRUSH background_ = nullptr;
    bool shown_ = false;
    bool showingFieldText_ = false; // a text the form wrote, not the user
    std::map<int, TControl*> controlsById_;
    std::map<std::string, HWND> windowsByName_;
    std::map<int, std::unique_ptr<GdiFont>> fonts_;
    std::wstring cellText_; // what the list view shows until its next request
};
