/*
 * Drives the form along the same paths a user takes: inputs are written into its fields with
 * SetText, and each operation takes a snapshot of write counts and then clicks its button.
 * BeginOperation records every edit's write count in form order, plus the address-type label's
 * count last. Results compares the current counts with that snapshot and leaves empty any result
 * the operation did not write, so BeginOperation must run before the click it measures.
 */
#include "Calculator.h"

#include "AddressValue.h"
#include "ListExport.h"
#include "Unit1.h"

namespace {

// Reads the four fields and joins them as a dotted quad, e.g. 192, 168, 1 and 0 give 192.168.1.0.
std::string Dotted(const std::array<TEdit*, 4>& fields) {
    return JoinQuad(TfrmZelvan::ReadQuad(fields));
}

} // namespace

void TCalculator::Start() {
    // The snapshot comes before WindowShown, so Results sees what the first calculation wrote.
    BeginOperation();
    form_.WindowShown();
}

void TCalculator::SetAddress(const TIPQuad& address) {
    TfrmZelvan::WriteQuad(form_.AddressFields(), address);
}

void TCalculator::SetPrefix(const std::string& prefix) {
    form_.Edit5.SetText(prefix);
}

void TCalculator::SetListRowCount(const std::string& rows) {
    form_.edtSubCount.SetText(rows);
}

void TCalculator::Calculate() {
    BeginOperation();
    form_.Button1.UserClick();
}

void TCalculator::DeriveFromAddressCount(const std::string& wanted) {
    BeginOperation();
    form_.edtAvaAddr.SetText(wanted);
    form_.Button3.UserClick();
}

void TCalculator::DeriveFromMask(const TIPQuad& mask) {
    BeginOperation();
    TfrmZelvan::WriteQuad(form_.MaskFields(), mask);
    form_.Button4.UserClick();
}

void TCalculator::DeriveFromSubnetCount(const std::string& wanted) {
    BeginOperation();
    form_.edtSetsubNet.SetText(wanted);
    form_.Button6.UserClick();
}

void TCalculator::ExportList(const std::filesystem::path& file) {
    form_.Dispatch().Deliver([&] { ExportListRows(form_.ipListView, file, nullptr); });
}

void TCalculator::BeginOperation() {
    // The snapshot is in Edits() order followed by lblIPtype; Results relies on this when it
    // indexes writesBefore_ and reads its last entry.
    writesBefore_.clear();
    for (const TEdit* edit : form_.Edits())
        writesBefore_.push_back(edit->WriteCount());
    writesBefore_.push_back(form_.lblIPtype.WriteCount());
}

TCalculatorResults TCalculator::Results() const {
    const auto edits = form_.Edits();
    const auto written = [&](const TEdit& edit) {
        for (std::size_t i = 0; i < edits.size(); ++i) {
            // A count of 3 before and 4 now means written. A field past the snapshot counts as
            // written, which covers every field when no operation has begun; a field not in
            // Edits() counts as not written.
            if (edits[i] == &edit)
                return i >= writesBefore_.size() || edit.WriteCount() != writesBefore_[i];
        }
        return false;
    };
    // A group of four is written whole or not at all by every operation.
    const auto quad = [&](const std::array<TEdit*, 4>& fields) -> std::optional<std::string> {
        // Only the fourth field is checked, relying on the whole-group rule above.
        if (!written(*fields[3]))
            return std::nullopt;
        return Dotted(fields);
    };
    const auto text = [&](const TEdit& edit) -> std::optional<std::string> {
        if (!written(edit))
            return std::nullopt;
        return edit.Text();
    };

    TCalculatorResults results;
    results.Address = Dotted(form_.AddressFields());
    results.Prefix = form_.Edit5.Text();
    results.Mask = quad(form_.MaskFields());
    // With no snapshot, the label counts as written; a class index of 0 leaves AddressClass empty.
    const bool classified =
        writesBefore_.empty() || form_.lblIPtype.WriteCount() != writesBefore_.back();
    if (classified && form_.State.CurrentIPClass > 0)
        results.AddressClass =
            std::string(IPClassNames.at(static_cast<std::size_t>(form_.State.CurrentIPClass)));
    results.UsableAddresses = text(form_.edtAvaAddr);
    results.HostBits = text(form_.edtHostCount);
    results.SubnetBits = text(form_.edtSunBN);
    results.Subnets = text(form_.edtsubNet);
    results.Network = quad(form_.NetworkFields());
    results.FirstAddress = quad(form_.FirstFields());
    results.LastAddress = quad(form_.LastFields());
    results.Broadcast = quad(form_.BroadcastFields());
    return results;
}

std::vector<TLabelledResult> TCalculator::LabelledResults() const {
    TfrmZelvan& f = form_;
    return {
        {f.Label1.Caption(), Dotted(f.AddressFields()) + "/" + f.Edit5.Text()},
        {f.Label15.Caption(), f.lblIPtype.Caption()},
        {f.Label5.Caption(), Dotted(f.MaskFields())},
        {f.Label3.Caption(), f.edtAvaAddr.Text()},
        {f.Label4.Caption(), f.edtHostCount.Text()},
        {f.Label13.Caption(), f.edtSunBN.Text()},
        {f.Label12.Caption(), f.edtsubNet.Text()},
        {f.Label6.Caption(), Dotted(f.NetworkFields())},
        {f.Label7.Caption(), Dotted(f.FirstFields())},
        {f.Label8.Caption(), Dotted(f.LastFields())},
        {f.Label9.Caption(), Dotted(f.BroadcastFields())},
    };
}

std::string TCalculator::AddressTypeText() const {
    return form_.lblIPtype.Caption();
}

std::vector<std::pair<std::string, std::string>> TCalculator::FieldTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const TEdit* edit : form_.Edits())
        texts.emplace_back(edit->Name(), edit->Text());
    return texts;
}

const TListView& TCalculator::SubnetList() const {
    return form_.ipListView;
}
