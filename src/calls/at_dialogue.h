// The AT dialogue between terminal and adapter as events: the commands the
// terminal typed (dialling, answering, hanging up) and the result codes the
// adapter gave, read from the DTE-DCE records' characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decode/record_facts.h"

namespace kovpc {

enum class AtEventKind : std::uint8_t {
  dial,           // ATD...
  answer,         // ATA
  hang_up,        // ATH
  other_command,  // any other AT command
  final_result,   // OK, CONNECT..., NO CARRIER, BUSY, ERROR, NO DIALTONE, NO ANSWER
  ring,           // RING
};

struct AtEvent {
  AtEventKind kind;
  std::uint16_t record;  // its record in the analysis
  std::uint32_t time;    // the record's time, hundredths
  std::string text;      // the command or result as typed or sent (verbose
                         // form for a numeric result code)
};

// Every command and result code of the DTE-DCE records, in record order.
// Commands are lines from the terminal that start "AT" (either case); result
// codes are the adapter's lines that are one, verbose or numeric (ATV0).
std::vector<AtEvent> at_events(const std::vector<RecordFacts>& records);

// A final result code that says the connection failed or did not come.
bool is_failure_result(const std::string& result);

// The final result ERROR (any case of letters; its number 4 arrives as the
// word): the adapter refused a command.
bool is_error_result(const std::string& result);

}  // namespace kovpc
