// Drives the calculator form with any sequence of user actions and checks,
// after each one, what must hold whatever happened:
//  - no failure escapes an action; failures only ever show as message boxes;
//  - the network, first, last and broadcast fields hold decimal octets 0-255;
//  - after a Calculate that showed no box, those fields agree with a plain
//    computation from the address octets and the prefix length;
//  - after a list fill that showed no box, the table has the asked number of
//    rows (one for a count of one or less); after a refusal, the rows it had;
//  - an export that showed a box left the earlier file byte for byte; one
//    that did not wrote exactly the rows the table shows.
#include <fuzzer/FuzzedDataProvider.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "AddressValue.h"
#include "DottedQuadText.h"
#include "IntegerText.h"
#include "RecordingServices.h"
#include "Unit1.h"

namespace fs = std::filesystem;

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::int64_t> Number(const std::string& text) {
    try {
        return StrToInt64(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

bool IsOctetText(const std::string& text) {
    const auto value = Number(text);
    return value && *value >= 0 && *value <= 255 && std::to_string(*value) == text;
}

std::string Dotted(const std::array<TEdit*, 4>& fields) {
    return JoinQuad(TfrmZelvan::ReadQuad(fields));
}

std::string Dotted(std::uint32_t value) {
    char buffer[16];
    return std::string(buffer, DottedQuadText::WriteDottedQuad(value, buffer));
}

std::string ExpectedExport(const TListView& list) {
    std::string text;
    for (std::uint64_t i = 0; i < list.RowCount(); ++i) {
        const auto row = list.Row(i);
        text += row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "\r\n";
    }
    return text;
}

// The export writes into the current folder: a folder of this process's own.
class TInFolder {
public:
    TInFolder() : previous_(fs::current_path()) {
        static const fs::path folder = [] {
            auto path = fs::temp_directory_path() / ("form-fuzz-" + std::to_string(getpid()));
            fs::create_directories(path);
            return path;
        }();
        fs::current_path(folder);
    }
    TInFolder(const TInFolder&) = delete;
    TInFolder& operator=(const TInFolder&) = delete;
    ~TInFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

class TFormUnderTest {
public:
    TFormUnderTest() { form.WindowShown(); }

    void Act(FuzzedDataProvider& input) {
        services.Messages.clear();
        switch (input.ConsumeIntegralInRange(0, 6)) {
        case 0:
            TypedField(input).SetText(Text(input));
            break;
        case 1:
            TypedField(input).TypeKey(static_cast<char>(input.ConsumeIntegral<std::uint8_t>()));
            break;
        case 2:
            form.UpDown1.Step(input.ConsumeBool() ? 1 : -1);
            break;
        case 3:
            Click(input);
            break;
        case 4:
            form.ipListView.EditCaption(
                input.ConsumeIntegralInRange<std::uint64_t>(0, form.ipListView.RowCount()),
                input.ConsumeRandomLengthString(24));
            break;
        case 5:
            Export(input.ConsumeBool());
            break;
        default:
            form.edtSubCount.SetText(std::to_string(input.ConsumeIntegralInRange(-3, 300)));
            break;
        }
        CheckResultFields();
    }

private:
    TEdit& TypedField(FuzzedDataProvider& input) {
        std::vector<TEdit*> typed;
        for (TEdit* edit : form.Edits())
            if (edit->CanType())
                typed.push_back(edit);
        return *typed[input.ConsumeIntegralInRange<std::size_t>(0, typed.size() - 1)];
    }

    static std::string Text(FuzzedDataProvider& input) {
        if (input.ConsumeBool())
            return input.ConsumeRandomLengthString(12);
        static const std::string alphabet = "0123456789-+$x ";
        std::string text;
        for (int n = input.ConsumeIntegralInRange(0, 5); n > 0; --n)
            text += alphabet[input.ConsumeIntegralInRange<std::size_t>(0, alphabet.size() - 1)];
        return text;
    }

    void Click(FuzzedDataProvider& input) {
        TButton* buttons[] = {&form.Button1, &form.Button3, &form.Button4,     &form.Button6,
                              &form.Button8, &form.Button2, &form.SpeedButton1};
        TButton* button = buttons[input.ConsumeIntegralInRange<std::size_t>(0, 6)];
        if (button == &form.Button2)
            return Export(false);
        const std::uint64_t rowsBefore = form.ipListView.RowCount();
        const std::string firstRowBefore = form.ipListView.Row(0)[0];
        button->UserClick();
        const bool succeeded = services.Messages.empty();
        if (button == &form.Button1 && succeeded)
            CheckCalculatedAddresses();
        if (button == &form.Button8 || button == &form.Button1) {
            if (succeeded) {
                const auto asked = StrToInt(form.edtSubCount.Text());
                Require(form.ipListView.RowCount() ==
                        static_cast<std::uint64_t>(std::max(1, asked)));
            } else if (button == &form.Button8) {
                Require(form.ipListView.RowCount() == rowsBefore);
                Require(form.ipListView.Row(0)[0] == firstRowBefore);
            }
        }
        if (button == &form.Button6 && succeeded)
            Require(form.ipListView.RowCount() ==
                    static_cast<std::uint64_t>(StrToInt(form.edtsubNet.Text())));
    }

    // The window's results, computed again with plain 32-bit masks.
    void CheckCalculatedAddresses() {
        std::uint32_t address = 0;
        for (const TEdit* field : form.AddressFields())
            address = address << 8 | (static_cast<std::uint32_t>(StrToInt(field->Text())) & 0xFFU);
        const int prefix = StrToInt(form.Edit5.Text());
        const std::uint32_t mask = prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
        const std::uint32_t network = address & mask;
        const std::uint32_t broadcast = network | ~mask;
        Require(Dotted(form.NetworkFields()) == Dotted(network));
        Require(Dotted(form.BroadcastFields()) == Dotted(broadcast));
        Require(Dotted(form.FirstFields()) == Dotted(network + 1));
        Require(Dotted(form.LastFields()) == Dotted(broadcast - 1));
        Require(Dotted(form.MaskFields()) == Dotted(mask));
    }

    void CheckResultFields() {
        for (const auto& row :
             {form.NetworkFields(), form.FirstFields(), form.LastFields(), form.BroadcastFields()})
            for (const TEdit* field : row)
                Require(IsOctetText(field->Text()));
    }

    // Exports into the current folder; an unwritable one is stood in for by
    // a file size limit of one byte, which stops even root.
    void Export(bool unwritable) {
        if (form.ipListView.RowCount() > 20000)
            return; // keeps each run fast; the rows' text is checked elsewhere
        TInFolder inExportFolder;
        const auto earlier = ReadFile("ipList.txt");
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit then fails with an error instead of a signal.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (unwritable) {
            rlimit tiny = saved;
            tiny.rlim_cur = 1;
            setrlimit(RLIMIT_FSIZE, &tiny);
        }
        form.Button2.UserClick();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        const auto now = ReadFile("ipList.txt");
        if (services.Messages.empty())
            Require(now == ExpectedExport(form.ipListView));
        else
            Require(now == earlier);
    }

    TRecordingServices services;
    TfrmZelvan form{services};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        TInFolder inExportFolder; // each run starts without an earlier export
        fs::remove("ipList.txt");
    }
    FuzzedDataProvider input(data, size);
    TFormUnderTest form;
    while (input.remaining_bytes() > 0)
        form.Act(input);
    return 0;
}
