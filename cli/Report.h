#pragma once

#include <iosfwd>
#include <vector>

#include "RecordingServices.h"

class TfrmZelvan;

// The window's results in its own words: one line per labelled result, then
// the list's rows when asked for. Message boxes go to `err`.
void WriteTextReport(TfrmZelvan& form, const std::vector<TRecordingServices::TMessage>& messages,
                     bool withRows, std::ostream& out, std::ostream& err);

// One JSON object: every edit field by name, the type label, the message
// boxes in order and, when asked for, the rows. Rows are written one at a
// time, so any number of them takes constant memory.
void WriteJsonReport(TfrmZelvan& form, const std::vector<TRecordingServices::TMessage>& messages,
                     bool withRows, std::ostream& out);
