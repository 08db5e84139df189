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

void FillLargestList(benchmark::State& state) {
    ListedForm listed(1);
    for (auto _ : state) {
        TIPQuad network = {"10", "0", "0", "0"};
        listed.form.FillSubnetList(LargestList, network, -1);
        benchmark::DoNotOptimize(listed.form.ipListView.RowCount());
    }
}
BENCHMARK(FillLargestList)->Unit(benchmark::kMicrosecond);

void RowTextsOfAMillionRows(benchmark::State& state) {
    ListedForm listed(MillionRows);
    TListView::TRowView row;
    for (auto _ : state) {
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
    for (auto _ : state)
        ExportListRows(listed.form.ipListView, path, nullptr);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(ExportAMillionRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
