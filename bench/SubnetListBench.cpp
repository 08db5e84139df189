// The subnet list's costs: filling the largest list, producing row texts, and
// streaming rows to the export file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "ListExport.h"
#include "RecordingServices.h"
#include "Unit1.h"

namespace {

constexpr std::int32_t LargestList = 16777216;
constexpr std::int32_t MillionRows = 1048576;

// A shown window whose list holds `rows` /30 subnets from 10.0.0.0.
struct ListedForm {
    explicit ListedForm(std::int32_t rows) {
        form.WindowShown();
        TIPQuad network = {"10", "0", "0", "0"};
        form.FillSubnetList(rows, network, 2);
    }
    TRecordingServices services;
    TfrmZelvan form{services};
};

// A fill and what a window shows right after it: the first rows, a middle
// one and the last, so a slow row source shows here too.
void FillLargestList(benchmark::State& state) {
    ListedForm listed(1);
    TListView::TRowView row;
    for ([[maybe_unused]] auto iteration : state) {
        TIPQuad network = {"10", "0", "0", "0"};
        listed.form.FillSubnetList(LargestList, network, -1);
        const TListView& list = listed.form.ipListView;
        for (const std::uint64_t index :
             {std::uint64_t{0}, list.RowCount() / 2, list.RowCount() - 1}) {
            list.Row(index, row);
            benchmark::DoNotOptimize(row.Texts[3].data());
        }
    }
}
BENCHMARK(FillLargestList)->Unit(benchmark::kMicrosecond);

void RowTextsOfAMillionRows(benchmark::State& state) {
    ListedForm listed(MillionRows);
    TListView::TRowView row;
    for ([[maybe_unused]] auto iteration : state) {
        std::size_t characters = 0;
        for (std::uint64_t i = 0; i < MillionRows; ++i) {
            listed.form.ipListView.Row(i, row);
            for (const auto text : row.Texts)
                characters += text.size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(RowTextsOfAMillionRows)->Unit(benchmark::kMillisecond);

void ExportAMillionRows(benchmark::State& state) {
    ListedForm listed(MillionRows);
    const auto path = std::filesystem::temp_directory_path() /
                      ("ipsubnet-bench-" + std::to_string(getpid()) + ".txt");
    for ([[maybe_unused]] auto iteration : state)
        ExportListRows(listed.form.ipListView, path, nullptr);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(ExportAMillionRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
