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

    TEdit edtIPBit1, edtIPBit2, edtIPBit3, edtIPBit4, Edit5;
    TLabel Label1, Label2;
    TButton Button1, Button2;
    TEdit edtAvaAddr;
    TLabel Label3;
    TButton Button3;
    TEdit edtHostCount;
    TLabel Label4;
    TEdit edtSubBit1, edtSubBit2, edtSubBit3, edtSubBit4;
    TLabel Label5;
    TEdit edtNetBit1, edtNetBit2, edtNetBit3, edtNetBit4;
    TLabel Label6;
    TEdit edtFirstBit1, edtFirstBit2, edtFirstBit3, edtFirstBit4;
    TLabel Label7;
    TEdit edtLastBit1, edtLastBit2, edtLastBit3, edtLastBit4;
    TLabel Label8;
    TEdit edtGBit1, edtGBit2, edtGBit3, edtGBit4;
    TLabel Label9, Label10;
    TButton Button4, Button5;
    TLabel Label12;
    TEdit edtsubNet;
    TLabel Label13;
    TEdit edtSunBN;
    TButton SpeedButton1;
    TLabel Label14, Label15, lblIPtype;
    TButton Button6, Button8;
    TListView ipListView;
    TUpDown UpDown1;
    TEdit edtSubCount, edtSetsubNet;
    TLabel Label11;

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

    TMessageDispatch& Dispatch() { return dispatch_; }
    IPlatformServices& Services() { return dispatch_.Services(); }

    // All 31 edit fields, in declaration order, and the groups of four.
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
    std::array<TEdit*, 4> BroadcastFields() { return {&edtGBit1, &edtGBit2, &edtGBit3, &edtGBit4}; }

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
