#pragma once

#include <iosfwd>
#include <vector>

#include "RecordingServices.h"

class TCalculator;

// The message boxes shown, title and text, one a line.
void WriteMessageBoxes(const std::vector<TRecordingServices::TMessage>& messages,
                       std::ostream& err);

// The results in the window's own words: one line per labelled result, then
// the list's rows when asked for. Message boxes go to `err`; when one was
// shown, the results are not printed, since they do not answer the input.
void WriteTextReport(const TCalculator& calculator,
                     const std::vector<TRecordingServices::TMessage>& messages, bool withRows,
                     std::ostream& out, std::ostream& err);

// One JSON object: every edit field by name ("fields", mirroring the window),
// the type label, the results under plain names ("result", with null where a
// message box ended the operation first), the message boxes in order and,
// when asked for, the rows. Rows are written one at a time, so any number of
// them takes constant memory.
void WriteJsonReport(const TCalculator& calculator,
                     const std::vector<TRecordingServices::TMessage>& messages, bool withRows,
                     std::ostream& out);
