// The analysis of a capture under a filter: the records that pass it, their
// text, and what their decoders found in them, in one value.
#pragma once

#include <cstdint>
#include <vector>

#include "capture/capture.h"
#include "capture/filter.h"
#include "capture/record_index.h"
#include "decode/record_facts.h"
#include "text/analysed_text.h"

namespace kovpc {

struct Analysis {
  RecordIndex index;                 // the records that pass the filter
  AnalysedText text;                 // their marks and lines
  std::vector<RecordFacts> records;  // what each one holds, in index order
  // Not even the text's first block of memory could be had: no text at all.
  bool memory_short = false;
};

// Indexes the records that pass `filter` and decodes each of them. The text
// is kept only up to `text_limit` bytes (no capture comes near the default):
// beyond it, it holds nothing (text.kept is false). The memory of an earlier
// analysis's text may be handed in to be used again: faulting a fresh block
// in costs more than the analysis itself.
Analysis analyse(const Capture& capture, const Filter& filter,
                 std::uint32_t text_limit = kTextLimit, AnalysedText recycled = {});
// The records of a given index (some of a capture's records, in order: one
// call's, say) analysed as the filter's are.
Analysis analyse(const Capture& capture, RecordIndex index, std::uint32_t text_limit = kTextLimit,
                 AnalysedText recycled = {});

}  // namespace kovpc
