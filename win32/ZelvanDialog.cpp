/*
 * Builds a native top-level window from the form's control list and keeps the two in step in both
 * directions. Create registers the class once and creates the window with this object as its
 * creation parameter. It then builds one child per form control, with ids counting up from
 * FirstControlId, and records the id-to-control and name-to-window maps that every later lookup
 * uses. The form's hooks (OnTextShown, OnCaptionShown, OnRowsReplaced) push its values into the
 * controls. WindowProc, Handle, OnCommand, OnNotify and the edit subclass turn clicks, typing,
 * up-down steps and list edits into calls on the form.
 */
#include "ZelvanDialog.h"

#include <commctrl.h>

#include <algorithm>

#include "Messages.h"
#include "Unit1.h"
#include "WideText.h"
#include "Win32Services.h"

namespace {

constexpr wchar_t WindowClassName[] = L"ipsubnet.TfrmZelvan";
constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL
constexpr int ApplicationIconId = 1;

// Reads a control's whole text: the buffer has one extra character for the terminator
// GetWindowTextW writes, which the resize then drops; a length of 0 gives an empty string.
std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Converts a 0xRRGGBB value to COLORREF's byte order, e.g. 0x336699 gives red 0x33, green 0x66 and
// blue 0x99.
COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFFU, (rgb >> 8) & 0xFFU, rgb & 0xFFU);
}

} // namespace

ZelvanDialog::ZelvanDialog(TfrmZelvan& form, Win32Services& services)
    : form_(form), services_(services) {}

ZelvanDialog::~ZelvanDialog() {
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

HWND ZelvanDialog::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The function-local static registers the window class only on the first Create in the
    // process; later calls reuse it.
    static const ATOM registered = [instance] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ApplicationIconId));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // COLOR_BTNFACE + 1 is the system-colour form a class background accepts, so the client
        // area is painted in the dialog face colour.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = WindowClassName;
        return RegisterClassExW(&windowClass);
    }();
    (void)registered;

    // A fixed dialog frame: caption, system menu and close, no resizing.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_CONTROLPARENT;
    // The frame is grown from the wanted client size, so the client area, not the outer window,
    // gets the form's pixel size.
    RECT frame{0, 0, TfrmZelvan::ClientWidth, TfrmZelvan::ClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    // Centres on the work area, which excludes the taskbar: for a 1920-pixel-wide work area at
    // left 0 and a 1015-pixel-wide window, left is (1920 - 1015) / 2 = 452.
    const int left = workArea.left + (workArea.right - workArea.left - width) / 2;
    const int top = workArea.top + (workArea.bottom - workArea.top - height) / 2;

    const std::wstring title = ToWide(Messages::ApplicationTitle);
    // Passing this as the creation parameter lets WindowProc bind the window to this object at
    // WM_NCCREATE, before CreateWindowExW returns.
    window_ = CreateWindowExW(exStyle, WindowClassName, title.c_str(), style, left, top, width,
                              height, nullptr, nullptr, instance, this);
    // Controls come first because SetTabOrder and AddToolTips find them through windowsByName_;
    // the services get the window as the owner of their message boxes and progress window.
    BuildControls();
    SetTabOrder();
    AddToolTips();
    services_.SetOwner(window_);
    return window_;
}

void ZelvanDialog::Show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    // The form's WindowShown runs only on the first Show; later calls just redisplay the window.
    if (!shown_) {
        shown_ = true;
        form_.WindowShown();
    }
}

HWND ZelvanDialog::Control(const std::string& name) const {
    const auto found = windowsByName_.find(name);
    // An unknown name gives nullptr.
    return found == windowsByName_.end() ? nullptr : found->second;
}

bool ZelvanDialog::HandleDialogMessage(MSG& message) {
    // False before Create; otherwise IsDialogMessageW handles Tab, arrow and Return navigation,
    // and the caller must not dispatch a message it took.
    return window_ && IsDialogMessageW(window_, &message);
}

HFONT ZelvanDialog::Font(int pixelHeight) {
    // One font per pixel height is created on first request and kept in fonts_ for the dialog's
    // life, since a control given a font by WM_SETFONT does not delete it; the negative height
    // asks for the character height rather than the cell height.
    auto& font = fonts_[pixelHeight];
    if (!font) {
        font = std::make_unique<GdiFont>(CreateFontW(
            -pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma"));
    }
    return font->Handle();
}

void ZelvanDialog::BuildControls() {
    // Ids count up in the form's control order, so the first control gets 100 and the third 102.
    int id = FirstControlId;
    for (TControl* control : form_.Controls()) {
        HWND widget = BuildControl(*control, id);
        controlsById_[id] = control;
        // The name map must hold the widget before ShowLabel runs, because ShowLabel finds the
        // window by name.
        windowsByName_[control->Name()] = widget;
        SendMessageW(widget, WM_SETFONT, reinterpret_cast<WPARAM>(Font(control->FontHeight)),
                     FALSE);
        EnableWindow(widget, control->Enabled ? TRUE : FALSE);
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(widget, control->Visible ? SW_SHOWNA : SW_HIDE);
        if (control->Kind() == TControlKind::Label)
            ShowLabel(static_cast<TLabel&>(*control));
        ++id;
    }
}

HWND ZelvanDialog::BuildControl(TControl& control, int id) {
    switch (control.Kind()) {
    case TControlKind::Edit:
        return BuildEdit(static_cast<TEdit&>(control), id);
    case TControlKind::Label:
        return BuildLabel(static_cast<TLabel&>(control), id);
    case TControlKind::Button:
        return BuildButton(static_cast<TButton&>(control), id);
    case TControlKind::UpDown:
        return BuildUpDown(static_cast<TUpDown&>(control), id);
    case TControlKind::List:
        return BuildList(static_cast<TListView&>(control), id);
    }
    // A kind without a case gives no window.
    return nullptr;
}

namespace {

HWND CreateChild(HWND parent, DWORD exStyle, const wchar_t* className, const std::wstring& text,
                 DWORD style, const TControl& control, int id) {
    const TBounds& b = control.Bounds;
    // The control id travels as the child's HMENU; this is how WM_COMMAND and WM_NOTIFY name the
    // control to OnCommand and OnNotify.
    return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | style, b.Left, b.Top,
                           b.Width, b.Height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

HWND ZelvanDialog::BuildEdit(TEdit& edit, int id) {
    const DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (edit.ReadOnly ? ES_READONLY : 0U);
    HWND widget =
        CreateChild(window_, WS_EX_CLIENTEDGE, L"EDIT", ToWide(edit.Text()), style, edit, id);
    if (edit.MaxLength > 0) // limits typing only: an operation's longer text shows whole
        SendMessageW(widget, EM_LIMITTEXT, static_cast<WPARAM>(edit.MaxLength), 0);
    // The subclass id is the control id, and the reference data is this object; EditProc uses both
    // to find the dialog and the field.
    SetWindowSubclass(widget, EditProc, static_cast<UINT_PTR>(id),
                      reinterpret_cast<DWORD_PTR>(this));
    edit.OnTextShown = [this, widget, &edit] {
        const std::wstring text = ToWide(edit.Text());
        if (WindowText(widget) == text)
            return; // the user's own edit: the caret stays where it is
        // The flag is set around SetWindowTextW so that OnCommand does not write back into the
        // field the EN_CHANGE this raises.
        showingFieldText_ = true;
        SetWindowTextW(widget, text.c_str());
        showingFieldText_ = false;
    };
    return widget;
}

HWND ZelvanDialog::BuildLabel(TLabel& label, int id) {
    // A one-line caption too long for its room ends in an ellipsis.
    const bool oneLine = label.Caption().find('\n') == std::string::npos;
    // SS_NOPREFIX keeps an ampersand as text rather than an underline marker; a caption with a
    // line break gets no ellipsis, so every line shows.
    HWND widget = CreateChild(window_, 0, L"STATIC", ToWide(label.Caption()),
                              SS_LEFT | SS_NOPREFIX | (oneLine ? SS_ENDELLIPSIS : 0U), label, id);
    // The hook captures this and the label by reference, so both must live as long as the form can
    // call it.
    label.OnCaptionShown = [this, &label] { ShowLabel(label); };
    return widget;
}

// Shows a label's caption; an auto-sized label takes the size of its text.
void ZelvanDialog::ShowLabel(TLabel& label) {
    // Does nothing until BuildControls has recorded the label's window.
    HWND widget = Control(label.Name());
    if (!widget)
        return;
    const std::wstring text = ToWide(label.Caption());
    SetWindowTextW(widget, text.c_str());
    if (!label.AutoSize)
        return;
    // The text is measured with the label's own font selected into the control's DC, then the
    // previous font is restored and the DC released; DT_CALCRECT without DT_SINGLELINE also sizes
    // every line of a multi-line caption.
    HDC context = GetDC(widget);
    HGDIOBJ previous = SelectObject(context, Font(label.FontHeight));
    RECT size{0, 0, 0, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &size,
              DT_CALCRECT | DT_NOPREFIX);
    SelectObject(context, previous);
    ReleaseDC(widget, context);
    // Each side is at least 1 pixel, so an empty caption still leaves a window of nonzero size.
    SetWindowPos(widget, nullptr, 0, 0, std::max<LONG>(size.right, 1),
                 std::max<LONG>(size.bottom, 1), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(widget, nullptr, TRUE);
}

HWND ZelvanDialog::BuildButton(TButton& button, int id) {
    // A button that does not take focus is left out of Tab navigation.
    const DWORD style = BS_PUSHBUTTON | (button.TakesFocus ? WS_TABSTOP : 0U);
    return CreateChild(window_, 0, L"BUTTON", ToWide(button.Caption), style, button, id);
}

HWND ZelvanDialog::BuildUpDown(TUpDown& upDown, int id) {
    HWND widget = CreateChild(window_, 0, UPDOWN_CLASSW, L"", 0, upDown, id);
    // The range makes the up arrow step up; the form keeps the position.
    SendMessageW(widget, UDM_SETRANGE32, static_cast<WPARAM>(upDown.Min), upDown.Max);
    return widget;
}

HWND ZelvanDialog::BuildList(TListView& list, int id) {
    // LVS_OWNERDATA makes the view virtual: it keeps only a row count and asks for each visible
    // cell through LVN_GETDISPINFOW in OnNotify.
    const DWORD style = WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_EDITLABELS | LVS_SINGLESEL |
                        LVS_SHOWSELALWAYS;
    HWND widget = CreateChild(window_, WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", style, list, id);
    ListView_SetExtendedListViewStyle(widget, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (std::size_t column = 0; column < list.Columns.size(); ++column) {
        std::wstring caption = ToWide(list.Columns[column].Caption);
        LVCOLUMNW description{};
        description.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        // LVCOLUMNW takes a mutable pointer, so the caption is passed through the local string's
        // buffer, which lives until the insert returns.
        description.pszText = caption.data();
        description.cx = list.Columns[column].Width;
        description.iSubItem = static_cast<int>(column);
        ListView_InsertColumn(widget, static_cast<int>(column), &description);
    }
    const auto follow = [widget, &list] {
        // Only the count: the view asks for the rows it shows.
        ListView_SetItemCountEx(widget, static_cast<int>(list.RowCount()), 0);
        InvalidateRect(widget, nullptr, TRUE);
    };
    // Runs once now for the initial rows, then again each time the list replaces its rows.
    follow();
    list.OnRowsReplaced = follow;
    return widget;
}

void ZelvanDialog::SetTabOrder() {
    // Dialog navigation follows the children's z-order, so the tab stops are restacked. Only
    // visible controls with a TabOrder of 0 or more take part, and stable_sort keeps form order
    // among equal values; e.g. TabOrder values 2, 0, 1 are stacked as 0, 1, 2.
    std::vector<TControl*> stops;
    for (TControl* control : form_.Controls()) {
        if (control->TabOrder >= 0 && control->Visible)
            stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TControl* a, const TControl* b) {
        return a->TabOrder < b->TabOrder;
    });
    // The first stop goes to the top of the z-order, and each later one is placed just after the
    // one before.
    HWND previous = HWND_TOP;
    for (const TControl* control : stops) {
        HWND widget = Control(control->Name());
        SetWindowPos(widget, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = widget;
    }
}

void ZelvanDialog::AddToolTips() {
    // The tool tip is a topmost popup owned by the dialog; TTS_ALWAYSTIP shows tips even when the
    // window is inactive.
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 600); // the tips' CR LF break lines
    for (TControl* control : form_.Controls()) {
        // Controls without a hint get no tool.
        if (control->Hint.empty())
            continue;
        std::wstring text = ToWide(control->Hint);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId the control's window handle, and TTF_SUBCLASS lets the tool tip
        // watch that control's mouse messages itself, so the dialog need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(control->Name()));
        tool.lpszText = text.data(); // copied by the tool tip
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

LRESULT CALLBACK ZelvanDialog::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries the pointer given to CreateWindowExW. Storing it in GWLP_USERDATA and in
    // window_ here lets Handle serve the creation messages that follow, before Create has its
    // handle back.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* dialog = static_cast<ZelvanDialog*>(create->lpCreateParams);
        dialog->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
    }
    auto* dialog = reinterpret_cast<ZelvanDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE find no pointer and get default handling.
    if (!dialog)
        return DefWindowProcW(window, message, wParam, lParam);
    return dialog->Handle(message, wParam, lParam);
}

LRESULT ZelvanDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC: {
        // Read-only edits also send WM_CTLCOLORSTATIC; only labels are coloured here, and
        // everything else gets default handling.
        const auto found = controlsById_.find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        if (found != controlsById_.end() && found->second->Kind() == TControlKind::Label) {
            const auto& label = static_cast<const TLabel&>(*found->second);
            HDC context = reinterpret_cast<HDC>(wParam);
            // A FontColor of 0 keeps the system text colour; the transparent mode and the
            // button-face brush match the window background.
            if (label.FontColor != 0)
                SetTextColor(context, ToColorRef(label.FontColor));
            SetBkMode(context, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    }
    case WM_CLOSE:
        if (services_.OperationRunning()) {
            // Closing during an export cancels it; the window closes after.
            services_.CancelOperation();
            services_.CloseOwnerAfterOperation();
            return 0;
        }
        // With no operation running, default handling destroys the window, and WM_DESTROY then
        // ends the message loop.
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void ZelvanDialog::OnCommand(int id, int code, HWND control) {
    // Ids outside the map are ignored, including IDOK and IDCANCEL, which IsDialogMessageW raises
    // for Return and Escape.
    const auto found = controlsById_.find(id);
    if (found == controlsById_.end())
        return;
    TControl& target = *found->second;
    // Only clicks on buttons and text changes in edits are passed on; other notification codes are
    // dropped.
    if (target.Kind() == TControlKind::Button && code == BN_CLICKED) {
        static_cast<TButton&>(target).UserClick();
    } else if (target.Kind() == TControlKind::Edit && code == EN_CHANGE && !showingFieldText_) {
        // The user's edit (typing, deleting, pasting) becomes the field's text.
        static_cast<TEdit&>(target).SetText(ToUtf8(WindowText(control)));
    }
}

LRESULT ZelvanDialog::OnNotify(NMHDR& header) {
    const auto found = controlsById_.find(static_cast<int>(header.idFrom));
    if (found == controlsById_.end())
        return 0;
    TControl& target = *found->second;
    // Only the sign of iDelta counts, so a delta of +3 still steps once up; returning TRUE keeps
    // the control's own position unchanged.
    if (target.Kind() == TControlKind::UpDown && header.code == UDN_DELTAPOS) {
        const auto& change = reinterpret_cast<NMUPDOWN&>(header);
        static_cast<TUpDown&>(target).Step(change.iDelta > 0 ? 1 : -1);
        return TRUE; // the form holds the position
    }
    if (target.Kind() != TControlKind::List)
        return 0;
    auto& list = static_cast<TListView&>(target);
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        auto& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        // Text is supplied only when the view asks for it and gives a buffer. cellText_ holds the
        // converted string, and lstrcpynW copies at most cchTextMax - 1 characters plus the
        // terminator. Each row must have a text for every column, since at() is used.
        if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0) {
            const auto texts = list.Row(static_cast<std::uint64_t>(item.iItem));
            cellText_ = ToWide(texts.at(static_cast<std::size_t>(item.iSubItem)));
            lstrcpynW(item.pszText, cellText_.c_str(), item.cchTextMax);
        }
        return 0;
    }
    case LVN_BEGINLABELEDITW:
        return FALSE; // every caption may be edited
    case LVN_ENDLABELEDITW: {
        const auto& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        if (!item.pszText)
            return FALSE; // given up
        // Returning TRUE accepts the new caption once EditCaption has stored it in the list.
        list.EditCaption(static_cast<std::uint64_t>(item.iItem), ToUtf8(item.pszText));
        return TRUE;
    }
    case LVN_KEYDOWN:
        // F2 edits the caption of the focused row; with no focused row the lookup gives -1 and
        // nothing happens.
        if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == VK_F2) {
            const int focused = ListView_GetNextItem(header.hwndFrom, -1, LVNI_FOCUSED);
            if (focused >= 0)
                ListView_EditLabel(header.hwndFrom, focused);
        }
        return 0;
    default:
        return 0;
    }
}

// Typed characters pass the form's key filter first; the Up and Down keys
// step the up-down bound to the field. Pasting goes round the filter.
LRESULT CALLBACK ZelvanDialog::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data) {
    auto* dialog = reinterpret_cast<ZelvanDialog*>(data);
    // The field is found by the id the subclass was installed with, and at() requires that id to
    // be in the map.
    auto& field = static_cast<TEdit&>(*dialog->controlsById_.at(static_cast<int>(id)));
    if (message == WM_CHAR) {
        // Only ASCII characters can pass (digits, backspace, carriage return).
        const char key = wParam < 128 ? field.FilterKey(static_cast<char>(wParam)) : '\0';
        // A zero result swallows the character; any other result lets the original message through
        // to the edit.
        if (key == 0)
            return 0;
    } else if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) &&
               dialog->form_.UpDown1.Associate == &field) {
        // Up and Down step UpDown1 only when its Associate is this field, and the key is then
        // consumed.
        dialog->form_.UpDown1.Step(wParam == VK_UP ? 1 : -1);
        return 0;
    } else if (message == WM_NCDESTROY) {
        // The subclass is removed when the edit is finally destroyed.
        RemoveWindowSubclass(edit, EditProc, id);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}
