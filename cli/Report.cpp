/*
 * Prints the calculator's state for the command line, either as text or as one JSON object. Both
 * reports read the subnet list row by row through ForEachRow, which reuses one row view. The text
 * report stops after the message boxes when any was shown. The JSON report always carries the
 * fields, the type label, the results and the messages, turning numeric result texts into JSON
 * numbers and other texts into strings or null.
 */
#include "Report.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>

#include "Calculator.h"

namespace {

using TJson = nlohmann::ordered_json;

// One view is refilled for each index from 0 to RowCount()-1. The callers' lambdas print its Texts
// before the next row is read.
template <typename Write> void ForEachRow(const TListView& list, Write write) {
    TListView::TRowView row;
    for (std::uint64_t index = 0; index < list.RowCount(); ++index) {
        list.Row(index, row);
        write(row.Texts);
    }
}

// A field's text as a JSON number; null when it holds no number (an empty or
// pasted text) or was not written.
TJson Number(const std::optional<std::string>& text) {
    // The integer parse comes first, so "24" becomes 24 rather than 24.0. Both parses must consume
    // the whole text, so "24x" or " 24" gives null.
    if (!text || text->empty())
        return nullptr;
    const char* begin = text->data();
    const char* end = begin + text->size();
    std::int64_t integer = 0;
    if (const auto read = std::from_chars(begin, end, integer);
        read.ec == std::errc() && read.ptr == end)
        return integer;
    // A text too large for int64, such as "18446744073709551616", fails the integer parse with a
    // range error and is then read as a double.
    double real = 0;
    if (const auto read = std::from_chars(begin, end, real);
        read.ec == std::errc() && read.ptr == end)
        return real;
    return nullptr;
}

// Unlike Number, an empty text stays an empty string; only a missing text becomes null.
TJson Text(const std::optional<std::string>& text) {
    return text ? TJson(*text) : TJson(nullptr);
}

// The address goes in as it is held. Every other result may be missing and then appears as null.
TJson ResultObject(const TCalculatorResults& r) {
    return {{"address", r.Address},
            {"prefix", Number(r.Prefix)},
            {"mask", Text(r.Mask)},
            {"class", Text(r.AddressClass)},
            {"usable", Number(r.UsableAddresses)},
            {"hostBits", Number(r.HostBits)},
            {"subnetBits", Number(r.SubnetBits)},
            {"subnets", Number(r.Subnets)},
            {"network", Text(r.Network)},
            {"first", Text(r.FirstAddress)},
            {"last", Text(r.LastAddress)},
            {"broadcast", Text(r.Broadcast)}};
}

// Invalid UTF-8 pasted into a field is replaced rather than refused.
std::string Dump(const TJson& json) {
    // Compact output, with ensure_ascii off so text stays UTF-8. The replace handler substitutes
    // invalid bytes instead of throwing.
    return json.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

} // namespace

void WriteMessageBoxes(const std::vector<TRecordingServices::TMessage>& messages,
                       std::ostream& err) {
    for (const auto& message : messages)
        err << message.Title << ": " << message.Text << "\n";
}

void WriteTextReport(const TCalculator& calculator,
                     const std::vector<TRecordingServices::TMessage>& messages, bool withRows,
                     std::ostream& out, std::ostream& err) {
    // Messages are written first. A shown box then ends the report, so no result line reaches
    // standard output.
    WriteMessageBoxes(messages, err);
    if (!messages.empty())
        return;

    for (const auto& result : calculator.LabelledResults())
        out << result.Caption << ": " << result.Value << "\n";
    if (!withRows)
        return;
    const auto& list = calculator.SubnetList();
    const auto& columns = list.Columns;
    // The header prints the first four column captions, tab-separated like each row below.
    out << columns[0].Caption << "\t" << columns[1].Caption << "\t" << columns[2].Caption << "\t"
        << columns[3].Caption << "\n";
    ForEachRow(list, [&out](const std::array<std::string_view, 4>& texts) {
        out << texts[0] << '\t' << texts[1] << '\t' << texts[2] << '\t' << texts[3] << '\n';
    });
}

void WriteJsonReport(const TCalculator& calculator,
                     const std::vector<TRecordingServices::TMessage>& messages, bool withRows,
                     std::ostream& out) {
    // ordered_json keeps the fields in the order FieldTexts yields them.
    TJson fields = TJson::object();
    for (const auto& [name, text] : calculator.FieldTexts())
        fields[name] = text;
    TJson shown = TJson::array();
    for (const auto& message : messages)
        shown.push_back(
            {{"title", message.Title}, {"text", message.Text}, {"icon", IconName(message.Icon)}});

    // The outer object is written by hand rather than built whole, so the rows can stream after it
    // without all of them being held in memory.
    out << "{\"fields\":" << Dump(fields)
        << ",\"lblIPtype\":" << Dump(TJson(calculator.AddressTypeText()))
        << ",\"result\":" << Dump(ResultObject(calculator.Results()))
        << ",\"messages\":" << Dump(shown);
    if (withRows) {
        out << ",\"rows\":[";
        bool first = true;
        ForEachRow(calculator.SubnetList(), [&](const std::array<std::string_view, 4>& texts) {
            // Each row is a four-string array. The first flag puts commas only between rows, so an
            // empty list gives "rows":[].
            out << (first ? "" : ",") << Dump(TJson{texts[0], texts[1], texts[2], texts[3]});
            first = false;
        });
        out << "]";
    }
    out << "}\n";
}
