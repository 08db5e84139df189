#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AddressClasses.h"
#include "BitStrings.h"
#include "Button.h"
#include "Edit.h"
#include "Label.h"
#include "ListView.h"
#include "MessageDispatch.h"
#include "PlatformServices.h"
#include "UpDown.h"

// Every control of the window, in the order of its description: type and
// name. The members are declared from it, and the views walk the list it
// makes (Controls()), so a control is added here and laid out in
// LayOutControls, and nowhere else.
#define ZELVAN_CONTROLS(CONTROL)                                                                   \
    CONTROL(TEdit, edtIPBit1)                                                                      \
    CONTROL(TEdit, edtIPBit2)                                                                      \
    CONTROL(TEdit, edtIPBit3)                                                                      \
    CONTROL(TEdit, edtIPBit4)                                                                      \
    CONTROL(TEdit, Edit5)                                                                          \
    CONTROL(TLabel, Label1)                                                                        \
    CONTROL(TLabel, Label2)                                                                        \
    CONTROL(TButton, Button1)                                                                      \
    CONTROL(TButton, Button2)                                                                      \
    CONTROL(TEdit, edtAvaAddr)                                                                     \
    CONTROL(TLabel, Label3)                                                                        \
    CONTROL(TButton, Button3)                                                                      \
    CONTROL(TEdit, edtHostCount)                                                                   \
    CONTROL(TLabel, Label4)                                                                        \
    CONTROL(TEdit, edtSubBit1)                                                                     \
    CONTROL(TEdit, edtSubBit2)                                                                     \
    CONTROL(TEdit, edtSubBit3)                                                                     \
    CONTROL(TEdit, edtSubBit4)                                                                     \
    CONTROL(TLabel, Label5)                                                                        \
    CONTROL(TEdit, edtNetBit1)                                                                     \
    CONTROL(TEdit, edtNetBit2)                                                                     \
    CONTROL(TEdit, edtNetBit3)                                                                     \
    CONTROL(TEdit, edtNetBit4)                                                                     \
    CONTROL(TLabel, Label6)                                                                        \
    CONTROL(TEdit, edtFirstBit1)                                                                   \
    CONTROL(TEdit, edtFirstBit2)                                                                   \
    CONTROL(TEdit, edtFirstBit3)                                                                   \
    CONTROL(TEdit, edtFirstBit4)                                                                   \
    CONTROL(TLabel, Label7)                                                                        \
    CONTROL(TEdit, edtLastBit1)                                                                    \
    CONTROL(TEdit, edtLastBit2)                                                                    \
    CONTROL(TEdit, edtLastBit3)                                                                    \
    CONTROL(TEdit, edtLastBit4)                                                                    \
    CONTROL(TLabel, Label8)                                                                        \
    CONTROL(TEdit, edtGBit1)                                                                       \
    CONTROL(TEdit, edtGBit2)                                                                       \
    CONTROL(TEdit, edtGBit3)                                                                       \
    CONTROL(TEdit, edtGBit4)                                                                       \
    CONTROL(TLabel, Label9)                                                                        \
    CONTROL(TLabel, Label10)                                                                       \
    CONTROL(TButton, Button4)                                                                      \
    CONTROL(TButton, Button5)                                                                      \
    CONTROL(TLabel, Label12)                                                                       \
    CONTROL(TEdit, edtsubNet)                                                                      \
    CONTROL(TLabel, Label13)                                                                       \
    CONTROL(TEdit, edtSunBN)                                                                       \
    CONTROL(TButton, SpeedButton1)                                                                 \
    CONTROL(TLabel, Label14)                                                                       \
    CONTROL(TLabel, Label15)                                                                       \
    CONTROL(TLabel, lblIPtype)                                                                     \
    CONTROL(TButton, Button6)                                                                      \
    CONTROL(TButton, Button8)                                                                      \
    CONTROL(TListView, ipListView)                                                                 \
    CONTROL(TUpDown, UpDown1)                                                                      \
    CONTROL(TEdit, edtSubCount)                                                                    \
    CONTROL(TEdit, edtSetsubNet)                                                                   \
    CONTROL(TLabel, Label11)

// The calculator window: its controls (the field model every operation reads
// and writes by name), its event handlers and the steps they share. It knows
// nothing of how it is drawn; the Qt window and the command line both drive it.
class TfrmZelvan : public TObject {
    // Declared first: every control keeps a reference to it.
    TMessageDispatch dispatch_;

public:
    // Client area in pixels at 96 dpi.
    static constexpr int ClientWidth = 999;
    static constexpr int ClientHeight = 455;

    // Creates every control with its default text and state, then runs FormCreate.
    explicit TfrmZelvan(IPlatformServices& services);
    TfrmZelvan(const TfrmZelvan&) = delete;
    TfrmZelvan& operator=(const TfrmZelvan&) = delete;

    // The controls, each named after itself and reporting to the dispatch.
#define ZELVAN_DECLARE_CONTROL(Type, name) Type name{#name, dispatch_};
    ZELVAN_CONTROLS(ZELVAN_DECLARE_CONTROL)
#undef ZELVAN_DECLARE_CONTROL

    // CurrentIPClass, IPTypeText and MaskKindText: the last classification.
    TAddressState State;

    // Event handlers.
    void FormCreate(TObject& Sender);
    void FormShow(TObject& Sender);
    void edtIPBit1KeyPress(TObject& Sender, char& Key);
    void Edit5Change(TObject& Sender);
    void SpeedButton1Click(TObject& Sender);
    void Button1Click(TObject& Sender); // Calculate
    void Button2Click(TObject& Sender); // export the list
    void Button3Click(TObject& Sender); // from a wanted address count
    void Button4Click(TObject& Sender); // from a typed mask
    void Button5Click(TObject& Sender); // from the prefix length
    void Button6Click(TObject& Sender); // from a wanted subnet count
    void Button8Click(TObject& Sender); // the subnet list

    // Steps shared by Calculate and the derivations.
    void ShowAddressType();
    TOctetGroups ShowMaskBits(std::string_view maskBits);
    void ShowSubnetSummary(int prefix, const TOctetGroups& maskGroups);
    // Replaces the list's rows; on return NetworkQuad holds the last row's network.
    void FillSubnetList(std::int32_t RowCount, TIPQuad& NetworkQuad, std::int64_t UsableCount);

    // The window system's notice that the window became visible: runs
    // FormShow through the dispatch, the first time only.
    void WindowShown();

    TMessageDispatch& Dispatch() {
        return dispatch_;
    }
    IPlatformServices& Services() {
        return dispatch_.Services();
    }

    // Every control in the order of its description, for the views to walk;
    // the 31 edit fields, the labels and the buttons among them, in that
    // order; and the groups of four.
    std::vector<TControl*> Controls();
    std::vector<TEdit*> Edits();
    std::vector<TLabel*> Labels();
    std::vector<TButton*> Buttons();
    std::array<TEdit*, 4> AddressFields() {
        return {&edtIPBit1, &edtIPBit2, &edtIPBit3, &edtIPBit4};
    }
    std::array<TEdit*, 4> MaskFields() {
        return {&edtSubBit1, &edtSubBit2, &edtSubBit3, &edtSubBit4};
    }
    std::array<TEdit*, 4> NetworkFields() {
        return {&edtNetBit1, &edtNetBit2, &edtNetBit3, &edtNetBit4};
    }
    std::array<TEdit*, 4> FirstFields() {
        return {&edtFirstBit1, &edtFirstBit2, &edtFirstBit3, &edtFirstBit4};
    }
    std::array<TEdit*, 4> LastFields() {
        return {&edtLastBit1, &edtLastBit2, &edtLastBit3, &edtLastBit4};
    }
    std::array<TEdit*, 4> BroadcastFields() {
        return {&edtGBit1, &edtGBit2, &edtGBit3, &edtGBit4};
    }

    // The texts of four octet fields as they stand, and writing them back.
    static TIPQuad ReadQuad(const std::array<TEdit*, 4>& fields);
    static void WriteQuad(const std::array<TEdit*, 4>& fields, const TIPQuad& quad);

private:
    void LayOutControls();
    void ConnectEvents();

    // Reading fields: each throws EConvertError for a text that is not an
    // integer, or shows the range check's box and throws EAbort.
    int ReadPrefix();
    std::int64_t ReadAddressCount(const TEdit& field);
    std::int32_t ReadRowCount();

    // Writes 2^hostBits - 2 and hostBits into the usable-count and host-bit fields.
    void ShowHostCounts(int hostBits);
    // Writes a prefix length into Edit5 and runs the prefix derivation on it,
    // also when the text does not change.
    void WritePrefix(int prefix);
    // Shows a message box of the window's own and ends the running operation.
    [[noreturn]] void Refuse(std::string_view text, std::string_view title, TMessageIcon icon);

    bool shown_ = false;
};
