#include "CommandLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "Calculator.h"
#include "CommandLineOptions.h"
#include "ListExport.h"
#include "OutputFile.h"
#include "RecordingServices.h"
#include "Report.h"
#include "Texts.h"
#include "Unit1.h"

#ifndef IPSUBNET_VERSION
#define IPSUBNET_VERSION "unknown"
#endif

namespace {

void ApplyInputs(TCalculator& calculator, const TCommandLineOptions& options) {
    if (options.Address)
        calculator.SetAddress(*options.Address);
    if (options.Prefix)
        calculator.SetPrefix(*options.Prefix);
    if (options.Rows)
        calculator.SetListRowCount(*options.Rows);
}

// Runs the operation asked for. After a derivation from an address count or a
// mask, Calculate follows, as the user would press it next, so every result
// (and the list) belongs to the derived prefix.
void RunOperation(TCalculator& calculator, const TCommandLineOptions& options,
                  const TRecordingServices& services) {
    using TOperation = TCommandLineOptions::TOperation;
    switch (options.Operation) {
    case TOperation::Calculate:
        calculator.Calculate();
        return;
    case TOperation::Hosts:
        calculator.DeriveFromAddressCount(options.OperationValue);
        break;
    case TOperation::Mask:
        calculator.DeriveFromMask(options.Mask);
        break;
    case TOperation::Subnets:
        calculator.DeriveFromSubnetCount(options.OperationValue);
        return;
    }
    if (services.Messages.empty())
        calculator.Calculate();
}

// The option's UTF-8 text as a path, on Windows too.
std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

int OutputFailed(std::ostream& err, const std::string& reason) {
    err << CommandLineTexts::CannotWriteOutput << reason << "\n";
    return ExitOutputFailed;
}

// The list in the export format on standard output; its failure is an
// output failure, not a message box.
int ExportToStandardOutput(const TCalculator& calculator, std::ostream& err) {
    try {
        TOutputFile output(StandardOutput);
        ExportListRows(calculator.SubnetList(), output, nullptr);
    } catch (const EFileError& error) {
        return OutputFailed(err, error.Reason());
    }
    return ExitNoMessageBox;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    TCommandLineOptions options;
    try {
        options = ParseCommandLine(arguments);
    } catch (const EUsageError& error) {
        err << "ipsubnet: " << error.what() << "\n"
            << CommandLineTexts::Usage << CommandLineTexts::TryHelp;
        return ExitUsage;
    }

    if (options.Help)
        out << CommandLineTexts::Usage << "\n" << CommandLineTexts::Help;
    else if (options.Version)
        out << "ipsubnet " << IPSUBNET_VERSION << "\n";
    if (options.Help || options.Version)
        return out.flush() ? ExitNoMessageBox : OutputFailed(err, std::strerror(errno));

    TRecordingServices services;
    TfrmZelvan form(services);
    TCalculator calculator(form);
    calculator.Start();
    ApplyInputs(calculator, options);
    RunOperation(calculator, options, services);

    // An operation that showed a box has no list that answers the input.
    const bool answered = services.Messages.empty();
    if (options.ExportFile == "-") {
        WriteMessageBoxes(services.Messages, err);
        return answered ? ExportToStandardOutput(calculator, err) : ExitMessageBox;
    }
    if (options.ExportFile && answered)
        calculator.ExportList(PathFromUtf8(*options.ExportFile));

    if (options.Json)
        WriteJsonReport(calculator, services.Messages, options.List, out);
    else
        WriteTextReport(calculator, services.Messages, options.List, out, err);
    if (!out.flush())
        return OutputFailed(err, std::strerror(errno));
    return services.Messages.empty() ? ExitNoMessageBox : ExitMessageBox;
}
