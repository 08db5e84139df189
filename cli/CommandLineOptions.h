#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the command line asks for. Texts are kept exactly as given: they go
// into the form's fields the way a paste would.
struct TCommandLineOptions {
    enum class TOperation { Calculate, Hosts, Mask, Subnets };

    std::optional<std::array<std::string, 4>> Address;
    std::optional<std::string> Prefix;
    TOperation Operation = TOperation::Calculate;
    std::string OperationValue;      // N for --hosts, W for --subnets
    std::array<std::string, 4> Mask; // for --mask
    std::optional<std::string> Rows;
    bool List = false;
    std::optional<std::string> ExportFile;
    bool Json = false;
    bool Help = false;
    bool Version = false;
};

// A malformed command line; the message says what is wrong.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws EUsageError.
TCommandLineOptions ParseCommandLine(const std::vector<std::string>& arguments);

// Cuts "a.b.c.d" at the dots into exactly four texts; nothing for any other count.
std::optional<std::array<std::string, 4>> SplitDottedQuad(const std::string& text);
