/*
 * Decodes a set of indexed capture records, in index order, into one shared text and a list of
 * per-record facts. The filter overload only builds the index and hands over to the other. Memory
 * running out during decoding comes back as a flag in the result.
 */
#include "decode/analysis.h"

#include <algorithm>
#include <new>

#include "decode/record_decoder.h"
#include "text/line_writer.h"

namespace kovpc {

namespace {
// The text of a full ring of ordinary records is about 170 KB; room for that
// at once saves the copies of a growing buffer.
constexpr std::uint32_t kFirstTextBlock = 256u << 10;
}  // namespace

Analysis analyse(const Capture& capture, const Filter& filter, std::uint32_t text_limit,
                 AnalysedText recycled) {
  return analyse(capture, index_records(capture, filter), text_limit, std::move(recycled));
}

Analysis analyse(const Capture& capture, RecordIndex index, std::uint32_t text_limit,
                 AnalysedText recycled) {
  Analysis analysis;
  analysis.index = std::move(index);
  try {
    analysis.text.bytes = std::move(recycled.bytes);
    analysis.text.bytes.clear();
    analysis.text.marks = std::move(recycled.marks);
    analysis.text.marks.clear();
    analysis.text.bytes.reserve(std::min(kFirstTextBlock, text_limit));
    // Sized before the loop, so each record is decoded straight into the slot that shares its
    // index number.
    analysis.records.resize(analysis.index.size());
    LineWriter out(analysis.text, text_limit);
    for (std::uint16_t number = 0; number < analysis.index.size(); ++number) {
      decode_record(capture, number, analysis.index.positions[number], out,
                    analysis.records[number]);
    }
  } catch (const std::bad_alloc&) {
    // Partial text and facts are dropped together; the index, moved in before the try, stays.
    analysis.text = AnalysedText{};
    analysis.text.kept = false;
    analysis.records.clear();
    analysis.memory_short = true;
  }
  return analysis;
}

}  // namespace kovpc
