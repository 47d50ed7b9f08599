// Analysed text of a capture description, for decoder tests.
//
// The capture is built with describe::build_capture and loaded from an
// in-memory file under `filter` (all records by default). `analyse` returns
// the text exactly as File / Save to File writes it. A description with an
// error fails the calling test and gives an empty result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "capture/filter.h"
#include "load/load_report.h"

namespace kovtest {

std::string analyse(std::string_view description, const kovpc::Filter& filter = {});
// The same text cut into lines at each CR LF (the CR LF not included). A
// last piece without CR LF, if any, is the last line.
std::vector<std::string> analysed_lines(std::string_view description,
                                        const kovpc::Filter& filter = {});

// The whole load of a description under `filter`: the capture, its analysis
// with the decoders' values, the messages. The text is kept up to
// `text_limit` bytes.
kovpc::LoadReport load_description(std::string_view description, const kovpc::Filter& filter = {},
                                   std::uint32_t text_limit = kovpc::kTextLimit);
// Text cut into lines at each CR LF.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace kovtest
