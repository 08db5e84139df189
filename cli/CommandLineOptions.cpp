/*
 * Turns the argument list into a TCommandLineOptions. A reader walks the arguments once, splitting
 * "--name=value" forms and pulling separate values, while the parse loop dispatches on each name
 * and stores the texts unconverted. A bare argument that is not an option is taken as the address,
 * with an optional prefix after a slash, and is split at its dots by SplitDottedQuad, which --mask
 * uses as well. Conflicts throw EUsageError as soon as they are seen: a second operation, a second
 * address or a value given to a flag; export to standard output together with --list or --json is
 * rejected at the end.
 */
#include "CommandLineOptions.h"

#include <array>
#include <cctype>
#include <utility>

// Each dot moves on to the next part, and a fourth dot would index past the array, so it fails
// right there. Empty parts are kept: "1..2.3" gives "1", "", "2" and "3".
std::optional<std::array<std::string, 4>> SplitDottedQuad(const std::string& text) {
    std::array<std::string, 4> parts;
    std::size_t part = 0;
    for (const char c : text) {
        if (c != '.') {
            parts[part] += c;
        } else if (++part == parts.size()) {
            return std::nullopt;
        }
    }
    // Fewer than three dots leaves part below 3; for example "1.2.3" ends at part 2 and gives
    // nothing.
    if (part != parts.size() - 1)
        return std::nullopt;
    return parts;
}

namespace {

// Reads the value of an option given as "--name VALUE" or "--name=VALUE". A
// separate value may not look like an option, so negative numbers need "=".
class TArgumentReader {
public:
    // The reader keeps a reference, so the argument vector must outlive it; next_ is the index of
    // the argument that Advance reads next.
    explicit TArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool Done() const { return next_ >= arguments_.size(); }

    // Splits the next argument into its name and, for "--name=value", value.
    void Advance() {
        const std::string& argument = arguments_[next_++];
        const auto equals = argument.find('=');
        // Only a name beginning with "--" is split at '='. A single-dash argument or an address
        // stays whole as its name.
        if (argument.starts_with("--") && equals != std::string::npos) {
            name_ = argument.substr(0, equals);
            inlineValue_ = argument.substr(equals + 1);
        } else {
            name_ = argument;
            inlineValue_.reset();
        }
    }

    const std::string& Name() const { return name_; }

    // An inline value is handed out and cleared. Otherwise the following argument is consumed as
    // the value.
    std::string Value() {
        if (inlineValue_)
            return *std::exchange(inlineValue_, std::nullopt);
        // A following argument that starts with a dash is refused, except "-" itself, which
        // --export needs. So "--hosts -1" fails and "--hosts=-1" works.
        if (Done() || (arguments_[next_].starts_with("-") && arguments_[next_] != "-"))
            throw EUsageError(name_ + " 需要一个值（负数请写成 " + name_ + "=值）");
        return arguments_[next_++];
    }

    // Only an inline value can be caught here: in "--list foo", foo is read as the next argument.
    void ExpectNoValue() const {
        if (inlineValue_)
            throw EUsageError(name_ + " 不带值");
    }

private:
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

// Any operation other than the default Calculate counts as already chosen. A second --hosts,
// --mask or --subnets throws, even a repeat of the same one.
void SetOperation(TCommandLineOptions& options, TCommandLineOptions::TOperation operation) {
    if (options.Operation != TCommandLineOptions::TOperation::Calculate)
        throw EUsageError("--hosts、--mask 和 --subnets 最多只能选一个");
    options.Operation = operation;
}

// The text before the first slash must split into four parts. Everything after it, even empty or
// with more slashes, is kept unchecked as the prefix text.
void SetAddressAndPrefix(TCommandLineOptions& options, const std::string& argument) {
    if (options.Address)
        throw EUsageError("只能给一个地址：" + argument);
    const auto slash = argument.find('/');
    const std::string address = argument.substr(0, slash);
    options.Address = SplitDottedQuad(address);
    if (!options.Address)
        throw EUsageError("地址应为用点分隔的四段：" + argument);
    if (slash != std::string::npos)
        options.Prefix = argument.substr(slash + 1);
}

} // namespace

// Options may come in any order, and later --rows or --export values overwrite earlier ones.
// --help and --version only set flags, so the whole line is still parsed and a bad argument
// elsewhere still throws.
TCommandLineOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    using TOperation = TCommandLineOptions::TOperation;
    TCommandLineOptions options;
    TArgumentReader reader(arguments);
    while (!reader.Done()) {
        reader.Advance();
        const std::string& name = reader.Name();
        if (name == "--hosts") {
            SetOperation(options, TOperation::Hosts);
            options.OperationValue = reader.Value();
        } else if (name == "--subnets") {
            SetOperation(options, TOperation::Subnets);
            options.OperationValue = reader.Value();
        } else if (name == "--mask") {
            SetOperation(options, TOperation::Mask);
            const std::string mask = reader.Value();
            const auto parts = SplitDottedQuad(mask);
            if (!parts)
                throw EUsageError("子网掩码应为用点分隔的四段：" + mask);
            options.Mask = *parts;
        } else if (name == "--rows") {
            options.Rows = reader.Value();
        } else if (name == "--export") {
            options.ExportFile = reader.Value();
            // Standard output by its device name is standard output too: the
            // report then stays off it, as with "-".
            if (options.ExportFile == "/dev/stdout")
                options.ExportFile = "-";
        } else if (name == "--list") {
            reader.ExpectNoValue();
            options.List = true;
        } else if (name == "--json") {
            reader.ExpectNoValue();
            options.Json = true;
        } else if (name == "--help" || name == "-h") {
            options.Help = true;
        } else if (name == "--version") {
            options.Version = true;
        } else if (name.starts_with("-") && name.size() > 1 &&
                   !std::isdigit(static_cast<unsigned char>(name[1]))) {
            throw EUsageError("未知选项：" + name);
        } else {
            SetAddressAndPrefix(options, name);
        }
    }
    // The check runs after the loop so that option order does not matter. The "/dev/stdout"
    // spelling has already become "-".
    if (options.ExportFile == "-" && (options.List || options.Json))
        throw EUsageError("--export - 把列表写到标准输出，不能再用 --list 或 --json");
    return options;
}
