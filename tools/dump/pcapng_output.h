// kovdump --pcapng: the indexed records of the loaded capture as a pcapng
// file for packet analysers.
#pragma once

#include <vector>

#include "dump/ends.h"
#include "dump/loaded.h"
#include "dump/options.h"

namespace kovdump {

// Writes the indexed records of the captures, one after the other, to OUT:
// a file (through a temporary file and a rename, so a failure leaves what
// stood there) or standard output. Says on standard error what was left out
// and why nothing could be written; returns whether the file was written.
bool write_pcapng(const Options& options, const std::vector<Loaded>& captures, const End& out);

}  // namespace kovdump
