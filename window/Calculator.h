#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BitStrings.h"
#include "ListView.h"

class TfrmZelvan;

// A result as the window labels it: the label's caption and what it shows.
struct TLabelledResult {
    std::string Caption;
    std::string Value;
};

// The results as plain texts. The address and prefix are the inputs as they
// stand; every other result is empty where the last operation ended, with a
// message box, before writing it.
struct TCalculatorResults {
    std::string Address; // dotted quad
    std::string Prefix;
    std::optional<std::string> Mask;
    std::optional<std::string> AddressClass; // "A", "B", "C" or "其他"
    std::optional<std::string> UsableAddresses;
    std::optional<std::string> HostBits;
    std::optional<std::string> SubnetBits;
    std::optional<std::string> Subnets;
    std::optional<std::string> Network;
    std::optional<std::string> FirstAddress;
    std::optional<std::string> LastAddress;
    std::optional<std::string> Broadcast;
};

// The calculator window as its front ends (the command line) reach it:
// inputs, operations and results under descriptive names, implemented over
// the form's controls, so that the control names stay inside the form.
// Inputs are written as a user's paste would be, and every operation runs as
// the user's click on its button: a failure shows its message box.
class TCalculator {
public:
    explicit TCalculator(TfrmZelvan& form) : form_(form) {}

    // The window's first show: Calculate on the default fields.
    void Start();

    void SetAddress(const TIPQuad& address);
    void SetPrefix(const std::string& prefix);
    void SetListRowCount(const std::string& rows);

    void Calculate();
    void DeriveFromAddressCount(const std::string& wanted);
    void DeriveFromMask(const TIPQuad& mask);
    // The shortest prefix of the address's class with at least `wanted`
    // subnets, then Calculate and one list row per subnet.
    void DeriveFromSubnetCount(const std::string& wanted);

    // Writes the list to a file in the export format; a failure shows the
    // default error box with the file's path and the reason.
    void ExportList(const std::filesystem::path& file);

    TCalculatorResults Results() const;
    // The results in the window's own words, in the order of the window.
    std::vector<TLabelledResult> LabelledResults() const;
    std::string AddressTypeText() const;
    // Every edit field's name and text, in the window's order, for scripts
    // that mirror the window.
    std::vector<std::pair<std::string, std::string>> FieldTexts() const;
    const TListView& SubnetList() const;

private:
    // Remembers how often each result was written, so Results can tell what
    // the next operation wrote.
    void BeginOperation();

    TfrmZelvan& form_;
    std::vector<std::uint64_t> writesBefore_;
};
