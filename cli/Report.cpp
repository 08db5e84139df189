#include "Report.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "AddressValue.h"
#include "Unit1.h"

namespace {

std::string Dotted(const std::array<TEdit*, 4>& fields) {
    return JoinQuad(TfrmZelvan::ReadQuad(fields));
}

template <typename Write> void ForEachRow(const TListView& list, Write write) {
    TListView::TRowView row;
    for (std::uint64_t index = 0; index < list.RowCount(); ++index) {
        list.Row(index, row);
        write(row.Texts);
    }
}

} // namespace

void WriteTextReport(TfrmZelvan& form, const std::vector<TRecordingServices::TMessage>& messages,
                     bool withRows, std::ostream& out, std::ostream& err) {
    for (const auto& message : messages)
        err << message.Title << ": " << message.Text << "\n";

    const auto line = [&out](const TLabel& label, const std::string& value) {
        out << label.Caption() << ": " << value << "\n";
    };
    line(form.Label1, Dotted(form.AddressFields()) + "/" + form.Edit5.Text());
    line(form.Label15, form.lblIPtype.Caption());
    line(form.Label5, Dotted(form.MaskFields()));
    line(form.Label3, form.edtAvaAddr.Text());
    line(form.Label4, form.edtHostCount.Text());
    line(form.Label13, form.edtSunBN.Text());
    line(form.Label12, form.edtsubNet.Text());
    line(form.Label6, Dotted(form.NetworkFields()));
    line(form.Label7, Dotted(form.FirstFields()));
    line(form.Label8, Dotted(form.LastFields()));
    line(form.Label9, Dotted(form.BroadcastFields()));

    if (!withRows)
        return;
    const auto& columns = form.ipListView.Columns;
    out << columns[0].Caption << "\t" << columns[1].Caption << "\t" << columns[2].Caption << "\t"
        << columns[3].Caption << "\n";
    ForEachRow(form.ipListView, [&out](const std::array<std::string_view, 4>& texts) {
        out << texts[0] << '\t' << texts[1] << '\t' << texts[2] << '\t' << texts[3] << '\n';
    });
}

void WriteJsonReport(TfrmZelvan& form, const std::vector<TRecordingServices::TMessage>& messages,
                     bool withRows, std::ostream& out) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const TEdit* edit : form.Edits())
        fields[edit->Name()] = edit->Text();
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const auto& message : messages)
        shown.push_back(
            {{"title", message.Title}, {"text", message.Text}, {"icon", IconName(message.Icon)}});

    // Invalid UTF-8 pasted into a field is replaced rather than refused.
    constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
    out << "{\"fields\":" << fields.dump(-1, ' ', false, replace) << ",\"lblIPtype\":"
        << nlohmann::ordered_json(form.lblIPtype.Caption()).dump(-1, ' ', false, replace)
        << ",\"messages\":" << shown.dump(-1, ' ', false, replace);
    if (withRows) {
        out << ",\"rows\":[";
        bool first = true;
        ForEachRow(form.ipListView, [&](const std::array<std::string_view, 4>& texts) {
            const nlohmann::ordered_json row = {texts[0], texts[1], texts[2], texts[3]};
            out << (first ? "" : ",") << row.dump(-1, ' ', false, replace);
            first = false;
        });
        out << "]";
    }
    out << "}\n";
}
