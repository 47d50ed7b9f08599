// Loading and analysing a full 8 KB ring, as File / Open and every filter
// change do.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "capture/names.h"
#include "capture/ring.h"
#include "describe/capture_description.h"
#include "load/load_report.h"
#include "shell/load_file.h"
#include "shell/save_file.h"
#include "support/analyse.h"
#include "support/large_captures.h"
#include "support/memory_files.h"
#include "support/reset.h"
#include "text/form.h"
#include "views/text_view.h"

namespace {

// A mix of the records of a data call, repeated until the ring is full.
std::string full_ring() {
  struct Line {
    const char* record;
    int bytes;  // its footprint in the ring
  };
  const Line lines[] = {
      {"record at 0 1 \"ATD5551234\\r\"", 18},
      {"record d 0 2 00 81 00 00 08 01 01 05 04 02 88 90 18 01 83 70 08 81 \"5551234\"", 32},
      {"record d 1 3 00 81 01 02", 10},
      {"record d 1 4 02 81 00 02 08 01 81 02 18 01 89", 18},
      {"record x75b1 0 5 03 00 \"Hello\\r\"", 14},
      {"record x75b1 1 6 03 21", 8},
      {"record v120b2 0 7 08 01 00 00 83 \"ping\\r\"", 16},
      {"record at 1 8 \"\\r\\nCONNECT 64000\\r\\n\"", 24},
  };
  std::string description;
  int used = 0;
  for (int i = 0;; i = (i + 1) % 8) {
    if (used + lines[i].bytes >= kovpc::kRingSize) break;
    description += std::string(lines[i].record) + "\n";
    used += lines[i].bytes;
  }
  return description;
}

void load_and_analyse(benchmark::State& state, const std::string& description) {
  kovtest::reset_everything();
  kovtest::filter_all();
  kovtest::MemoryFiles files;
  files.files["full.kov"] = kovpc::describe::build_capture(description).file;
  kovtest::UseFiles use(files);
  for (auto _ : state) {
    kovpc::init_text();
    std::strcpy(kovpc::filename_buf, "full.kov");
    kovpc::trans_kov();
    benchmark::DoNotOptimize(kovpc::form.am);
  }
  state.counters["records"] = kovpc::raw.item_am;
  state.counters["text_bytes"] = kovpc::form.am;
  state.counters["buffer_bytes"] = kovpc::form.size;
  kovpc::init_text();
}

void BM_LoadAndAnalyseFullRing(benchmark::State& state) {
  load_and_analyse(state, full_ring());
}
BENCHMARK(BM_LoadAndAnalyseFullRing);

// The analysis alone, as kovdump and the views' model take it: reading the
// file from memory, indexing and decoding every record with its values.
void analyse_only(benchmark::State& state, const std::string& description) {
  kovtest::MemoryFiles files;
  files.files["full.kov"] = kovpc::describe::build_capture(description).file;
  kovtest::UseFiles use(files);
  // As the viewer does on a reload: the text's memory of the analysis before
  // is used again.
  std::size_t text = 0;
  kovpc::AnalysedText previous;
  for (auto _ : state) {
    kovpc::CaptureImage read;
    kovpc::read_capture_file("full.kov", read);
    kovpc::Analysis analysis = kovpc::analyse(kovpc::capture_of(read), kovpc::Filter{},
                                              kovpc::kTextLimit, std::move(previous));
    text = analysis.text.bytes.size();
    benchmark::DoNotOptimize(text);
    previous = std::move(analysis.text);
  }
  state.counters["text_bytes"] = static_cast<double>(text);
}

void BM_AnalyseFullRing(benchmark::State& state) {
  analyse_only(state, full_ring());
}
BENCHMARK(BM_AnalyseFullRing);

void BM_AnalyseMostText(benchmark::State& state) {
  analyse_only(state, kovtest::most_text_ring());
}
BENCHMARK(BM_AnalyseMostText);

// The largest texts: a ring full of TEI identity requests, a busy line of
// SETUP messages, and the ring that gives the most text of all.
void BM_LoadAndAnalyseTeiRequests(benchmark::State& state) {
  load_and_analyse(state, kovtest::tei_requests_ring());
}
BENCHMARK(BM_LoadAndAnalyseTeiRequests);

void BM_LoadAndAnalyseSetups(benchmark::State& state) {
  load_and_analyse(state, kovtest::setups_ring());
}
BENCHMARK(BM_LoadAndAnalyseSetups);

void BM_LoadAndAnalyseMostText(benchmark::State& state) {
  load_and_analyse(state, kovtest::most_text_ring());
}
BENCHMARK(BM_LoadAndAnalyseMostText);

// One key of the text view in the middle of a text: what it costs must not
// grow with the text. Argument 0: the sample-sized full ring; 1: the most
// text a ring gives.
void BM_TextViewKeys(benchmark::State& state) {
  kovtest::reset_everything();
  kovtest::filter_all();
  kovtest::analyse(state.range(0) == 0 ? full_ring() : kovtest::most_text_ring());
  kovpc::mode_text_key(kovpc::KEY_ESC);
  while (kovpc::form.bottom < kovpc::form.am / 2) kovpc::mode_text_key(kovpc::SCAN_PGDN);
  constexpr std::uint8_t kKeys[] = {kovpc::SCAN_DOWN, kovpc::SCAN_UP,    kovpc::SCAN_PGDN,
                                    kovpc::SCAN_PGUP, kovpc::SCAN_RIGHT, kovpc::SCAN_LEFT,
                                    kovpc::SCAN_F1};
  for (auto _ : state) {
    for (const std::uint8_t key : kKeys) kovpc::mode_text_key(key);
  }
  state.counters["text_bytes"] = kovpc::form.am;
  state.SetItemsProcessed(state.iterations() * std::size(kKeys));
  kovtest::reset_everything();
}
BENCHMARK(BM_TextViewKeys)->Arg(0)->Arg(1);

}  // namespace
