#pragma once

#include <filesystem>

#include "ListView.h"
#include "OutputFile.h"
#include "PlatformServices.h"

// Writes the list's rows as shown, one line each: the four texts joined by "|",
// every line ended by CR LF. A regular file is replaced only when every row
// has been written (see TOutputFile); a failure throws EFileError and leaves
// an earlier file whole. Returns false, and leaves the earlier file too, when
// the user cancels through `progress`.
bool ExportListRows(const TListView& list, const std::filesystem::path& path,
                    IProgressReport* progress);
bool ExportListRows(const TListView& list, TOutputFile& file, IProgressReport* progress);
