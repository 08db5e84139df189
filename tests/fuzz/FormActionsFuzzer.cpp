// Drives the calculator form with any sequence of user actions, including
// exports onto a folder, out of file descriptors, cancelled, or with the
// target replaced by a folder while the rows are written, and checks after
// each action what must hold whatever happened:
//  - no failure escapes an action; failures only ever show as message boxes;
//  - the network, first, last and broadcast fields hold decimal octets 0-255;
//  - after a Calculate that showed no box, those fields and the mask agree
//    with plain 32-bit arithmetic on the address octets and the prefix;
//  - after Button3, Button4, Button5 or Button6 without a box, the prefix,
//    mask, usable count, host bits and subnet count agree with plain
//    arithmetic on their inputs;
//  - after a list fill that showed no box, the table has the asked number of
//    rows; after a refusal, the rows it had;
//  - after every export only ipList.txt is left in the folder; the editor was
//    asked to open it exactly once on success and never otherwise; a box
//    about a file names its full path; a successful export holds exactly the
//    rows computed with plain arithmetic from the last fill's first network
//    and block size (with the captions edited since); a failed or cancelled
//    one left the earlier file byte for byte.
// A broken invariant prints its name and the actions so far, then aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "AddressValue.h"
#include "IntegerText.h"
#include "RecordingServices.h"
#include "Unit1.h"

namespace fs = std::filesystem;

namespace {

const fs::path& ExportFolder() {
    static const fs::path folder = [] {
        auto path = fs::temp_directory_path() / ("form-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ExportFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

std::vector<std::string>& ActionLog() {
    static std::vector<std::string> log;
    return log;
}

void Require(bool condition, const char* invariant) {
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\nactions:\n", invariant);
    for (const auto& action : ActionLog())
        std::fprintf(stderr, "  %s\n", action.c_str());
    std::error_code ignored;
    fs::remove_all(ExportFolder(), ignored);
    std::abort();
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || fs::is_directory(path))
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

// Dotted text with nothing shared with the form's own formatting.
void AppendDotted(std::uint32_t value, std::string& text) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        char digits[4];
        const auto end = std::to_chars(digits, digits + sizeof digits, (value >> shift) & 255U).ptr;
        text.append(digits, end);
        if (shift > 0)
            text += '.';
    }
}

std::string Dotted(std::uint32_t value) {
    std::string text;
    AppendDotted(value, text);
    return text;
}

// An address as the form reads it: each octet's integer, low eight bits.
std::uint32_t PlainValue(const std::array<TEdit*, 4>& fields) {
    std::uint32_t value = 0;
    for (const TEdit* field : fields)
        value = value << 8 | (static_cast<std::uint32_t>(StrToInt(field->Text())) & 0xFFU);
    return value;
}

std::uint32_t PlainMask(int prefix) {
    return prefix == 0 ? 0 : ~std::uint32_t{0} << (32 - prefix);
}

// The default prefix of the address's class: the usable ranges of A, B, C.
int PlainDefaultPrefix(std::uint32_t address) {
    if (address >= 0x01000001U && address <= 0x7FFFFFFEU)
        return 8;
    if (address >= 0x80000001U && address <= 0xBFFFFFFEU)
        return 16;
    if (address >= 0xC0000001U && address <= 0xDFFFFFFEU)
        return 24;
    return 32;
}

// What the last fill put into the list, and the captions edited since.
struct TListModel {
    std::uint32_t FirstNetwork = 0xC0A80100U;
    std::uint32_t BlockSize = 256;
    std::uint64_t Rows = 10;
    std::map<std::uint64_t, std::string> Captions;

    std::string ExportText() const {
        std::string text;
        text.reserve(Rows * 64);
        for (std::uint64_t i = 0; i < Rows; ++i) {
            const std::uint32_t network = FirstNetwork + static_cast<std::uint32_t>(i) * BlockSize;
            const std::uint32_t broadcast = network + BlockSize - 1;
            const auto edited = Captions.find(i);
            if (edited == Captions.end())
                AppendDotted(network, text);
            else
                text += edited->second;
            for (const std::uint32_t value : {network + 1, broadcast - 1, broadcast}) {
                text += '|';
                AppendDotted(value, text);
            }
            text += "\r\n";
        }
        return text;
    }
};

// A progress report that replaces the export's target by a folder at its
// first report, so that renaming the finished file fails.
class TReplacingProgress : public IProgressReport {
public:
    TReplacingProgress(IProgressReport& inner, bool& replaceTarget)
        : inner_(inner), replaceTarget_(replaceTarget) {}
    bool Advance(std::uint64_t done) override {
        if (replaceTarget_) {
            replaceTarget_ = false;
            std::error_code ignored;
            fs::remove_all(ExportFolder() / "ipList.txt", ignored);
            fs::create_directory(ExportFolder() / "ipList.txt", ignored);
        }
        return inner_.Advance(done);
    }

private:
    IProgressReport& inner_;
    bool& replaceTarget_;
};

// Platform services whose progress report can change the file system while
// the export writes.
class TFuzzServices : public TRecordingServices {
public:
    bool RunWithProgress(const std::string& text, std::uint64_t total,
                         const std::function<bool(IProgressReport&)>& operation) override {
        return TRecordingServices::RunWithProgress(text, total, [&](IProgressReport& inner) {
            TReplacingProgress progress(inner, ReplaceTargetDuringExport);
            return operation(progress);
        });
    }

    bool ReplaceTargetDuringExport = false;
};

class TFormUnderTest {
public:
    TFormUnderTest() {
        ActionLog().clear();
        form.WindowShown();
    }

    void Act(FuzzedDataProvider& input) {
        services.Messages.clear();
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0: {
            TEdit& field = TypedField(input);
            const std::string text = Text(input);
            Log("paste '" + text + "' into " + field.Name());
            field.SetText(text);
            break;
        }
        case 1: {
            TEdit& field = TypedField(input);
            const auto key = static_cast<char>(input.ConsumeIntegral<std::uint8_t>());
            Log("type " + std::to_string(static_cast<unsigned char>(key)) + " into " +
                field.Name());
            field.TypeKey(key);
            break;
        }
        case 2: {
            const bool up = input.ConsumeBool();
            Log(up ? "step up" : "step down");
            form.UpDown1.Step(up ? 1 : -1);
            break;
        }
        case 3:
            Click(input);
            break;
        case 4:
            EditCaption(input);
            break;
        case 5:
            Export(input);
            break;
        case 6: {
            constexpr std::int32_t Counts[] = {-3, 0, 1, 2, 7, 64, 300, 5000, 70000};
            const auto count = input.PickValueInArray(Counts);
            Log("row count " + std::to_string(count));
            form.edtSubCount.SetText(std::to_string(count));
            break;
        }
        default:
            PrepareTarget(input);
            break;
        }
        CheckResultFields();
    }

private:
    void Log(std::string action) { ActionLog().push_back(std::move(action)); }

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

    void EditCaption(FuzzedDataProvider& input) {
        const auto index =
            input.ConsumeIntegralInRange<std::uint64_t>(0, form.ipListView.RowCount());
        // Now and then a caption longer than the export's buffer.
        std::string caption = input.ConsumeBool() ? input.ConsumeRandomLengthString(24)
                                                  : std::string((1U << 20) + 3, '7');
        Log("edit caption " + std::to_string(index) + " (" + std::to_string(caption.size()) +
            " bytes)");
        form.ipListView.EditCaption(index, caption);
        if (index < form.ipListView.RowCount())
            model.Captions[index] = std::move(caption);
    }

    void Click(FuzzedDataProvider& input) {
        TButton* buttons[] = {&form.Button1, &form.Button3, &form.Button4,     &form.Button5,
                              &form.Button6, &form.Button8, &form.SpeedButton1};
        TButton* button = input.PickValueInArray(buttons);
        Log("click " + button->Name());
        const std::uint64_t rowsBefore = form.ipListView.RowCount();
        const std::string firstRowBefore = form.ipListView.Row(0)[0];
        const std::string wanted = button == &form.Button3   ? form.edtAvaAddr.Text()
                                   : button == &form.Button6 ? form.edtSetsubNet.Text()
                                                             : "";
        button->UserClick();
        const bool succeeded = services.Messages.empty();
        const bool fills =
            button == &form.Button1 || button == &form.Button8 || button == &form.Button6;
        if (fills && succeeded)
            RememberFill(button == &form.Button6 ? StrToInt(form.edtsubNet.Text())
                                                 : StrToInt(form.edtSubCount.Text()));
        if (button == &form.Button8 && !succeeded) {
            Require(form.ipListView.RowCount() == rowsBefore, "a refused list keeps its rows");
            Require(form.ipListView.Row(0)[0] == firstRowBefore, "a refused list keeps its rows");
        }
        if (!succeeded)
            return;
        if (button == &form.Button1)
            CheckCalculatedAddresses();
        if (button == &form.Button5)
            CheckDerived(StrToInt(form.Edit5.Text()), "Button5: prefix derivation", false);
        if (button == &form.Button3)
            CheckAddressCountDerivation(wanted);
        if (button == &form.Button4)
            CheckMaskDerivation();
        if (button == &form.Button6)
            CheckSubnetCountDerivation(wanted);
    }

    void RememberFill(std::int32_t asked) {
        model.FirstNetwork = PlainValue(form.NetworkFields());
        model.BlockSize = static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(*Number(form.edtAvaAddr.Text())) + 2);
        model.Rows = static_cast<std::uint64_t>(std::max(1, asked));
        model.Captions.clear();
        Require(form.ipListView.RowCount() == model.Rows, "a fill makes the asked number of rows");
    }

    // The window's results, computed again with plain 32-bit masks.
    void CheckCalculatedAddresses() {
        const std::uint32_t address = PlainValue(form.AddressFields());
        const int prefix = StrToInt(form.Edit5.Text());
        const std::uint32_t mask = PlainMask(prefix);
        const std::uint32_t network = address & mask;
        const std::uint32_t broadcast = network | ~mask;
        const char* invariant = "Calculate: network, first, last, broadcast and mask";
        Require(Dotted(form.NetworkFields()) == Dotted(network), invariant);
        Require(Dotted(form.BroadcastFields()) == Dotted(broadcast), invariant);
        Require(Dotted(form.FirstFields()) == Dotted(network + 1), invariant);
        Require(Dotted(form.LastFields()) == Dotted(broadcast - 1), invariant);
        CheckDerived(prefix, "Calculate: prefix, mask, counts", false);
    }

    // What every derivation ends with for `prefix`: the prefix field, its mask,
    // 2^h - 2 usable addresses in h host bits, and 2^s subnets in the s bits
    // beyond the class's default prefix (none for a shorter prefix).
    // The prefix field holds the prefix as its decimal text when the
    // operation wrote it; Button5 and Calculate only read it.
    void CheckDerived(int prefix, const char* invariant, bool prefixWritten = true) {
        Require(prefix >= 0 && prefix <= 32, invariant);
        const int hostBits = 32 - prefix;
        const int defaultPrefix = PlainDefaultPrefix(PlainValue(form.AddressFields()));
        const int subnetBits = prefix < defaultPrefix ? 0 : prefix - defaultPrefix;
        const std::int64_t subnets = prefix < defaultPrefix ? 0 : std::int64_t{1} << subnetBits;
        if (prefixWritten)
            Require(form.Edit5.Text() == std::to_string(prefix), invariant);
        Require(Dotted(form.MaskFields()) == Dotted(PlainMask(prefix)), invariant);
        Require(form.edtAvaAddr.Text() == std::to_string((std::int64_t{1} << hostBits) - 2),
                invariant);
        Require(form.edtHostCount.Text() == std::to_string(hostBits), invariant);
        Require(form.edtSunBN.Text() == std::to_string(subnetBits), invariant);
        Require(form.edtsubNet.Text() == std::to_string(subnets), invariant);
    }

    // The smallest block of 2^h addresses (h at least 1) that holds the wanted
    // count; a negative count needs no host bit.
    void CheckAddressCountDerivation(const std::string& wantedText) {
        const std::int64_t wanted = *Number(wantedText);
        int hostBits = 0;
        if (wanted >= 0) {
            hostBits = 1;
            while ((std::int64_t{1} << hostBits) < wanted)
                ++hostBits;
        }
        CheckDerived(32 - hostBits, "Button3: from the address count");
    }

    // A contiguous mask: the prefix is its count of ones.
    void CheckMaskDerivation() {
        std::uint32_t mask = 0;
        for (const TEdit* field : form.MaskFields())
            mask = mask << 8 | (static_cast<std::uint32_t>(StrToInt(field->Text())) & 0xFFU);
        const std::uint32_t inverted = ~mask;
        Require((inverted & (inverted + 1)) == 0 && (mask >> 31) == 1U,
                "Button4: only contiguous masks are accepted");
        CheckDerived(__builtin_popcount(mask), "Button4: from the mask");
    }

    // The shortest prefix of the address's class with at least the wanted
    // number of subnets, searched up to eight bits beyond its default.
    void CheckSubnetCountDerivation(const std::string& wantedText) {
        const std::int64_t wanted = StrToInt(wantedText);
        const int defaultPrefix = PlainDefaultPrefix(PlainValue(form.AddressFields()));
        Require(defaultPrefix < 32, "Button6: class other is refused");
        int prefix = defaultPrefix;
        while ((std::int64_t{1} << (prefix - defaultPrefix)) < wanted)
            ++prefix;
        Require(prefix <= defaultPrefix + 8, "Button6: more than 256 subnets are refused");
        CheckDerived(prefix, "Button6: from the subnet count");
        CheckCalculatedAddresses();
    }

    void CheckResultFields() {
        for (const auto& row :
             {form.NetworkFields(), form.FirstFields(), form.LastFields(), form.BroadcastFields()})
            for (const TEdit* field : row)
                Require(IsOctetText(field->Text()), "result fields hold octets 0-255");
    }

    void PrepareTarget(FuzzedDataProvider& input) {
        std::error_code ignored;
        const fs::path target = ExportFolder() / "ipList.txt";
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            Log("remove the target");
            fs::remove_all(target, ignored);
            break;
        case 1:
            Log("make the target a folder");
            fs::remove_all(target, ignored);
            fs::create_directory(target, ignored);
            break;
        default:
            Log("replace the target by a folder while exporting");
            services.ReplaceTargetDuringExport = true;
            break;
        }
    }

    // Exports into the export folder, sometimes with its writes limited to
    // one byte, or with almost no file descriptors left (both stop root too),
    // or cancelled part way.
    void Export(FuzzedDataProvider& input) {
        const int limit = input.ConsumeIntegralInRange(0, 6);
        const bool cancel = input.ConsumeBool();
        Log("export (limit " + std::to_string(limit) + (cancel ? ", cancelled)" : ")"));
        const std::uint64_t rows = form.ipListView.RowCount();
        if (rows > 200000)
            return; // keeps each run fast
        const fs::path target = ExportFolder() / "ipList.txt";
        const fs::path previous = fs::current_path();
        fs::current_path(ExportFolder());
        const auto earlier = ReadFile(target);
        const std::size_t openedBefore = services.OpenedFiles.size();
        if (cancel)
            services.CancelProgressAt = 65536;

        rlimit savedSize{};
        rlimit savedFiles{};
        getrlimit(RLIMIT_FSIZE, &savedSize);
        getrlimit(RLIMIT_NOFILE, &savedFiles);
        // Writing past the size limit then fails with an error, not a signal.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (limit == 1) {
            rlimit tiny = savedSize;
            tiny.rlim_cur = 1;
            setrlimit(RLIMIT_FSIZE, &tiny);
        } else if (limit >= 2) {
            // Room for only a few more descriptors: the export's opens fail in turn.
            rlimit few = savedFiles;
            few.rlim_cur = static_cast<rlim_t>(OpenDescriptors()) + static_cast<rlim_t>(limit) - 2;
            setrlimit(RLIMIT_NOFILE, &few);
        }
        form.Button2.UserClick();
        setrlimit(RLIMIT_FSIZE, &savedSize);
        setrlimit(RLIMIT_NOFILE, &savedFiles);
        std::signal(SIGXFSZ, previousHandler);
        services.CancelProgressAt.reset();
        services.ReplaceTargetDuringExport = false;
        fs::current_path(previous);

        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ExportFolder()))
            names.push_back(entry.path().filename().string());
        Require(names.empty() || names == std::vector<std::string>{"ipList.txt"},
                "only ipList.txt is left after an export");
        for (const auto& message : services.Messages) {
            if (message.Text.find(" file \"") != std::string::npos)
                Require(message.Text.find("\"" + target.string() + "\"") != std::string::npos,
                        "a box about a file names its full path");
        }
        const auto now = ReadFile(target);
        const bool cancelled = cancel && rows > 65536;
        if (services.Messages.empty() && !cancelled) {
            Require(services.OpenedFiles.size() == openedBefore + 1,
                    "the editor opens a successful export once");
            Require(now == model.ExportText(), "the export holds the rows of plain arithmetic");
        } else {
            Require(services.OpenedFiles.size() == openedBefore,
                    "the editor never opens a failed or cancelled export");
            Require(now == earlier || !fs::is_regular_file(target),
                    "a failed export leaves the earlier file");
        }
    }

    static std::size_t OpenDescriptors() {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
            ++count;
        return count;
    }

    TFuzzServices services;
    TfrmZelvan form{services};
    TListModel model;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    fs::remove_all(ExportFolder() / "ipList.txt", ignored); // each run starts without one
    FuzzedDataProvider input(data, size);
    TFormUnderTest form;
    while (input.remaining_bytes() > 0)
        form.Act(input);
    return 0;
}
