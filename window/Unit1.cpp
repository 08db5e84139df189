/*
 * Builds the window model in code. The constructor gives each control its place, text, limits, tab
 * order and accessible name, then connects the handlers, then runs FormCreate. Edits, labels and
 * buttons each have their own setter, and octet rows are set up four fields at a time. The views
 * by kind are all filtered from the one ZELVAN_CONTROLS list, so they keep its order.
 */
#include "Unit1.h"

#include "Messages.h"

// `dispatch_` is built before any control because it is declared first, and every control takes a
// reference to it.
TfrmZelvan::TfrmZelvan(IPlatformServices& services)
    : dispatch_(services, std::string(Messages::ApplicationTitle)) {
    // Texts set while the form is built fire no handler: events are connected last.
    LayOutControls();
    ConnectEvents();
    // FormCreate runs last, with every handler already connected, so a text it changes can fire
    // that field's handler.
    FormCreate(*this);
}

namespace {

// How an edit takes input. Typed is enabled. Disabled is disabled but not read-only.
// DisabledReadOnly is both disabled and read-only.
enum class TInput { Typed, Disabled, DisabledReadOnly };

// Every edit gets font height 15. Octet fields are given maxLength 3; the other fields are set up
// with 0.
void SetUpEdit(TEdit& edit, TBounds bounds, std::string text, int maxLength, TInput input,
               int tabOrder) {
    edit.Bounds = bounds;
    edit.FontHeight = 15;
    edit.SetText(std::move(text));
    edit.MaxLength = maxLength;
    edit.Enabled = input == TInput::Typed;
    edit.ReadOnly = input == TInput::DisabledReadOnly;
    edit.TabOrder = tabOrder;
}

void SetUpLabel(TLabel& label, TBounds bounds, int fontHeight, std::string caption) {
    label.Bounds = bounds;
    label.FontHeight = fontHeight;
    label.SetCaption(std::move(caption));
}

void SetUpButton(TButton& button, TBounds bounds, int fontHeight, std::string caption,
                 int tabOrder) {
    button.Bounds = bounds;
    button.FontHeight = fontHeight;
    button.Caption = std::move(caption);
    button.TabOrder = tabOrder;
}

// Sets up one row of four octet fields at the columns 80, 143, 206 and 269;
// each is named after the row's label and its place ("子网掩码 第2段").
void SetUpOctetRow(const std::array<TEdit*, 4>& fields, int top, const TIPQuad& texts, TInput input,
                   int firstTab, const std::string& label) {
    // The columns are 63 pixels apart: the 57-pixel field width plus a 6-pixel gap, e.g. 80 + 63 =
    // 143.
    constexpr std::array<int, 4> columns = {80, 143, 206, 269};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Tab order runs from firstTab to firstTab + 3, left to right. So the mask row, starting
        // at 10, takes 10 to 13, and the network row starts at 14.
        SetUpEdit(*fields[i], {columns[i], top, 57, 26}, texts[i], 3, input,
                  firstTab + static_cast<int>(i));
        fields[i]->AccessibleName = label + " 第" + std::to_string(i + 1) + "段";
    }
}

} // namespace

void TfrmZelvan::LayOutControls() {
    const TIPQuad zeros = {"0", "0", "0", "0"};
    SetUpOctetRow(AddressFields(), 72, {"192", "168", "1", "0"}, TInput::Typed, 0, "IP地址");
    SetUpEdit(Edit5, {347, 72, 57, 26}, "24", 0, TInput::Typed, 4);
    SetUpEdit(edtSetsubNet, {230, 107, 75, 26}, "0", 0, TInput::Typed, 41);
    SetUpEdit(edtSubCount, {680, 107, 58, 26}, "10", 0, TInput::Typed, 40);
    SetUpEdit(edtHostCount, {80, 143, 75, 26}, "0", 0, TInput::DisabledReadOnly, 9);
    SetUpEdit(edtSunBN, {230, 143, 75, 26}, "0", 0, TInput::Disabled, 33);
    SetUpEdit(edtsubNet, {383, 143, 75, 26}, "0", 0, TInput::Typed, 32);
    SetUpEdit(edtAvaAddr, {80, 186, 120, 26}, "254", 0, TInput::Typed, 7);
    SetUpOctetRow(MaskFields(), 252, {"255", "255", "255", "0"}, TInput::Typed, 10, "子网掩码");
    // The four result rows start at 0 in each octet and are disabled and read-only, so only code
    // writes them.
    SetUpOctetRow(NetworkFields(), 292, zeros, TInput::DisabledReadOnly, 14, "网络地址");
    SetUpOctetRow(FirstFields(), 332, zeros, TInput::DisabledReadOnly, 18, "首地址");
    SetUpOctetRow(LastFields(), 372, zeros, TInput::DisabledReadOnly, 22, "尾地址");
    SetUpOctetRow(BroadcastFields(), 412, zeros, TInput::DisabledReadOnly, 26, "广播地址");

    // The other fields are named after the label beside them; the row count
    // has none and is named as its messages name it.
    Edit5.AccessibleName = "掩码位";
    edtSetsubNet.AccessibleName = "输入想要的子网数量";
    edtSubCount.AccessibleName = "要显示的子网数量";
    edtHostCount.AccessibleName = "主机位";
    edtSunBN.AccessibleName = "子网位数";
    edtsubNet.AccessibleName = "子网数量";
    edtAvaAddr.AccessibleName = "可用地址";

    SetUpLabel(Label10, {8, 8, 665, 17}, 13,
               "A类IP段 1.0.0.1 ~ 127.255.255.254  B类IP段 128.0.0.1 ~ 191.255.255.254   "
               "C类IP段 192.0.0.1 ~ 223.255.255.254");
    // With AutoSize off, the label keeps the given 665 by 17 bounds for this long line.
    Label10.AutoSize = false;
    SetUpLabel(Label14, {8, 29, 638, 32}, 13,
               "A类IP默认子网：255.0.0.0             B类IP默认子网：255.255.0.0              "
               "C类IP默认子网：255.255.255.0\r\n"
               "每位子网掩码可用值分别是：0,128,192,224,240,248,252（254,255尽量不用）");
    SetUpLabel(Label1, {9, 75, 65, 18}, 15, "IP/掩码位");
    SetUpLabel(Label2, {335, 75, 6, 18}, 15, "/");
    SetUpLabel(Label15, {490, 75, 48, 14}, 12, "地址类型");
    SetUpLabel(lblIPtype, {542, 75, 0, 14}, 12, "");
    lblIPtype.FontColor = 0x0000FF;
    SetUpLabel(Label11, {89, 110, 135, 18}, 15, "输入想要的子网数量");
    SetUpLabel(Label4, {29, 146, 45, 18}, 15, "主机位");
    SetUpLabel(Label13, {164, 146, 60, 18}, 15, "子网位数");
    SetUpLabel(Label12, {317, 146, 60, 18}, 15, "子网数量");
    SetUpLabel(Label3, {14, 189, 60, 18}, 15, "可用地址");
    SetUpLabel(Label5, {14, 255, 60, 18}, 15, "子网掩码");
    SetUpLabel(Label6, {14, 295, 60, 18}, 15, "网络地址");
    SetUpLabel(Label7, {29, 335, 45, 18}, 15, "首地址");
    SetUpLabel(Label8, {29, 375, 45, 18}, 15, "尾地址");
    SetUpLabel(Label9, {14, 415, 60, 18}, 15, "广播地址");

    SetUpButton(Button1, {426, 72, 61, 27}, 15, "计算", 5);
    SetUpButton(Button6, {309, 107, 178, 26}, 11, "根据IP和子网数量计算子网地址", 34);
    Button6.Hint = "实际的子网数量可能和输入的子网数量不同，这是因为计算出的子网数量包含了\r\n"
                   "输入的子网。";
    SetUpButton(Button8, {493, 107, 182, 26}, 11, "显示当前地址指定数量子网地址", 37);
    SetUpButton(Button2, {755, 107, 75, 26}, 15, "导出列表", 6);
    // SpeedButton1 gets tab order -1 and takes no focus.
    SetUpButton(SpeedButton1, {461, 143, 26, 26}, 11, "注", -1);
    SpeedButton1.TakesFocus = false;
    SetUpButton(Button3, {230, 186, 257, 27}, 12, "根据地址数量计算主机位和掩码位和子网掩码", 8);
    SetUpButton(Button4, {80, 221, 246, 26}, 12, "根据子网掩码计算可用地址数量和掩码位", 30);
    Button4.Hint = "可以直接输入子网掩码,计算掩码内可用的主机地址和掩码位\r\n"
                   "不考虑输入的IP地址类型";
    // Button5 gets empty bounds and stays hidden. Its handler is still connected, so a call to
    // Click() still runs the prefix derivation.
    SetUpButton(Button5, {}, 11, "根据掩码位计算子网掩码和可用地址数量", 31);
    Button5.Visible = false;

    // UpDown1 steps Edit5 between 0 and 32, the same range ReadPrefix accepts, starting at the
    // default prefix 24.
    UpDown1.Bounds = {404, 72, 16, 26};
    UpDown1.Min = 0;
    UpDown1.Max = 32;
    UpDown1.Position = 24;
    UpDown1.Associate = &Edit5;
    UpDown1.AccessibleName = "掩码位 增减";

    ipListView.Bounds = {493, 143, 486, 295};
    ipListView.TabOrder = 38;
    ipListView.AccessibleName = "子网列表";
    // Four columns of 120 pixels, in the order FillSubnetList writes a row's texts: network,
    // start, end, broadcast.
    ipListView.Columns = {
        {"网络地址", 120}, {"开始地址", 120}, {"结束地址", 120}, {"广播地址", 120}};
}

void TfrmZelvan::ConnectEvents() {
    // Every edit, result fields included, gets the same key-press handler, edtIPBit1KeyPress.
    for (TEdit* edit : Edits())
        edit->OnKeyPress = [this](TObject& sender, char& key) { edtIPBit1KeyPress(sender, key); };
    Edit5.OnChange = [this](TObject& sender) { Edit5Change(sender); };
    SpeedButton1.OnClick = [this](TObject& sender) { SpeedButton1Click(sender); };
    Button1.OnClick = [this](TObject& sender) { Button1Click(sender); };
    Button2.OnClick = [this](TObject& sender) { Button2Click(sender); };
    Button3.OnClick = [this](TObject& sender) { Button3Click(sender); };
    Button4.OnClick = [this](TObject& sender) { Button4Click(sender); };
    Button5.OnClick = [this](TObject& sender) { Button5Click(sender); };
    Button6.OnClick = [this](TObject& sender) { Button6Click(sender); };
    Button8.OnClick = [this](TObject& sender) { Button8Click(sender); };
}

std::vector<TControl*> TfrmZelvan::Controls() {
// Each ZELVAN_CONTROLS entry expands to the address of its member followed by a comma, which the
// braced list accepts as a trailing comma. The local macro is removed right after.
#define ZELVAN_LIST_CONTROL(Type, name) &(name),
    return {ZELVAN_CONTROLS(ZELVAN_LIST_CONTROL)};
#undef ZELVAN_LIST_CONTROL
}

namespace {

template <typename Control>
std::vector<Control*> OfKind(const std::vector<TControl*>& controls, TControlKind kind) {
    std::vector<Control*> found;
    for (TControl* control : controls) {
        if (control->Kind() == kind)
            found.push_back(static_cast<Control*>(control));
    }
    return found;
}

} // namespace

// Each call rebuilds the full control list and filters it anew.
std::vector<TEdit*> TfrmZelvan::Edits() {
    return OfKind<TEdit>(Controls(), TControlKind::Edit);
}

std::vector<TLabel*> TfrmZelvan::Labels() {
    return OfKind<TLabel>(Controls(), TControlKind::Label);
}

std::vector<TButton*> TfrmZelvan::Buttons() {
    return OfKind<TButton>(Controls(), TControlKind::Button);
}
