#include "CommandLine.h"

#include <ostream>

#include "AtomicTextFile.h"
#include "CommandLineOptions.h"
#include "ListExport.h"
#include "RecordingServices.h"
#include "Report.h"
#include "Unit1.h"

#ifndef IPSUBNET_VERSION
#define IPSUBNET_VERSION "unknown"
#endif

namespace {

constexpr const char* Usage =
    "Usage: ipsubnet [ADDRESS[/PREFIX]] [--hosts N | --mask A.B.C.D | --subnets W] [--rows N] "
    "[--list] [--export FILE] [--json]\n";

constexpr const char* Help =
    "Calculates IPv4 subnets like the calculator window, without opening it.\n"
    "Without arguments ipsubnet opens the window.\n"
    "\n"
    "  ADDRESS[/PREFIX]   address octets and prefix length (default 192.168.1.0/24)\n"
    "  --hosts N          host bits and prefix for N wanted addresses\n"
    "  --mask A.B.C.D     prefix and address count of a typed mask\n"
    "  --subnets W        the shortest prefix of the address's class with W subnets\n"
    "  --rows N           number of subnets to list (default 10)\n"
    "  --list             also print the subnet list\n"
    "  --export FILE      write the subnet list to FILE (same format as ipList.txt)\n"
    "  --json             print one JSON object instead of text\n"
    "  --version          print the version\n"
    "\n"
    "Give a negative value as --option=VALUE, for example --hosts=-1.\n"
    "\n"
    "Examples:\n"
    "  ipsubnet 192.168.1.77/26 --list          calculate and list ten /26 subnets\n"
    "  ipsubnet --hosts 500                      prefix and mask for 500 addresses\n"
    "  ipsubnet --mask 255.255.255.240 --json    prefix of a mask, as JSON\n"
    "  ipsubnet 172.16.0.0 --subnets 16 --list   sixteen subnets of a class B network\n"
    "  ipsubnet 10.0.0.0/30 --rows 1048576 --export subnets.txt\n"
    "\n"
    "Exit status: 0 without a message box, 1 when one was shown, 2 for a usage error.\n";

void ApplyInputs(TfrmZelvan& form, const TCommandLineOptions& options) {
    if (options.Address)
        TfrmZelvan::WriteQuad(form.AddressFields(), *options.Address);
    if (options.Prefix)
        form.Edit5.SetText(*options.Prefix);
    if (options.Rows)
        form.edtSubCount.SetText(*options.Rows);
}

void RunOperation(TfrmZelvan& form, const TCommandLineOptions& options) {
    using TOperation = TCommandLineOptions::TOperation;
    switch (options.Operation) {
    case TOperation::Calculate:
        form.Button1.UserClick();
        break;
    case TOperation::Hosts:
        form.edtAvaAddr.SetText(options.OperationValue);
        form.Button3.UserClick();
        break;
    case TOperation::Mask:
        TfrmZelvan::WriteQuad(form.MaskFields(), options.Mask);
        form.Button4.UserClick();
        break;
    case TOperation::Subnets:
        form.edtSetsubNet.SetText(options.OperationValue);
        form.Button6.UserClick();
        break;
    }
}

} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    TCommandLineOptions options;
    try {
        options = ParseCommandLine(arguments);
    } catch (const EUsageError& error) {
        err << "ipsubnet: " << error.what() << "\n" << Usage << "Try 'ipsubnet --help'.\n";
        return 2;
    }
    if (options.Help) {
        out << Usage << "\n" << Help;
        return 0;
    }
    if (options.Version) {
        out << "ipsubnet " << IPSUBNET_VERSION << "\n";
        return 0;
    }

    TRecordingServices services;
    TfrmZelvan form(services);
    form.WindowShown();
    ApplyInputs(form, options);
    RunOperation(form, options);
    if (options.ExportFile) {
        form.Dispatch().Deliver(
            [&] { ExportListRows(form.ipListView, *options.ExportFile, nullptr); });
    }

    if (options.Json)
        WriteJsonReport(form, services.Messages, options.List, out);
    else
        WriteTextReport(form, services.Messages, options.List, out, err);
    return services.Messages.empty() ? 0 : 1;
}
