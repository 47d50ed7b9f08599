// Loading and analysing a full 8 KB ring, as File / Open and every filter
// change do.
#include <benchmark/benchmark.h>

#include <string>

#include "console/console.h"
#include "describe/capture_description.h"
#include "load/load_report.h"
#include "screen/screen.h"
#include "shell/load_file.h"
#include "shell/session.h"
#include "support/analyse.h"
#include "support/keys.h"
#include "support/large_captures.h"
#include "support/memory_files.h"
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
  kovtest::MemoryFiles files;
  files.files["full.kov"] = kovpc::describe::build_capture(description).file;
  con::Console console;
  kovpc::Session session(console, files);
  for (auto _ : state) {
    kovpc::open_capture(session, "full.kov");
    benchmark::DoNotOptimize(session.loaded.analysis.text.bytes.data());
  }
  const kovpc::AnalysedText& text = session.loaded.analysis.text;
  state.counters["records"] = session.loaded.analysis.index.size();
  state.counters["text_bytes"] = text.size();
  state.counters["buffer_bytes"] = static_cast<double>(text.bytes.capacity());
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
  // As the viewer does on a reload: the text's memory of the analysis before
  // is used again.
  std::size_t text = 0;
  kovpc::AnalysedText previous;
  for (auto _ : state) {
    kovpc::CaptureImage read;
    kovpc::read_capture_file(files, "full.kov", read);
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
  kovpc::LoadReport report =
      kovtest::load_description(state.range(0) == 0 ? full_ring() : kovtest::most_text_ring());
  con::Console console;
  kovpc::Screen screen(console);
  kovpc::Selection selection;
  kovpc::ViewContext context{screen, report.capture, report.analysis, selection,
                             kovpc::no_findings()};
  kovpc::TextView view;
  const std::uint32_t length = report.analysis.text.size();
  view.on_key(context, kovtest::key::esc);
  while (view.page().bottom < length / 2) view.on_key(context, kovtest::key::page_down);
  constexpr con::Key kKeys[] = {kovtest::key::down,    kovtest::key::up,    kovtest::key::page_down,
                                kovtest::key::page_up, kovtest::key::right, kovtest::key::left,
                                kovtest::key::f1};
  for (auto _ : state) {
    for (const con::Key key : kKeys) view.on_key(context, key);
  }
  state.counters["text_bytes"] = length;
  state.SetItemsProcessed(state.iterations() * std::size(kKeys));
}
BENCHMARK(BM_TextViewKeys)->Arg(0)->Arg(1);

}  // namespace
