// The call list and the problem list of full rings: what the viewer computes
// once per load, beside the analysis.
#include <benchmark/benchmark.h>

#include <string>

#include "calls/call_list.h"
#include "problems/problem_list.h"
#include "support/analyse.h"
#include "support/large_captures.h"

namespace {

kovpc::Analysis analysis_of(const std::string& description) {
  return kovtest::load_description(description).analysis;
}

void BM_CallListMostCalls(benchmark::State& state) {
  const kovpc::Analysis analysis = analysis_of(kovtest::most_calls_ring());
  std::size_t calls = 0;
  for (auto _ : state) {
    const kovpc::CallList list = kovpc::find_calls(analysis);
    calls = list.calls.size();
    benchmark::DoNotOptimize(calls);
  }
  state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_CallListMostCalls)->Unit(benchmark::kMicrosecond);

// The problems of the same ring, and of a ring of SETUPs that nobody
// answers.
void problems(benchmark::State& state, const std::string& description) {
  const kovpc::Analysis analysis = analysis_of(description);
  const kovpc::CallList calls = kovpc::find_calls(analysis);
  std::size_t found = 0;
  for (auto _ : state) {
    const auto list = kovpc::find_problems(analysis, calls);
    found = list.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["problems"] = static_cast<double>(found);
}

void BM_ProblemsMostCalls(benchmark::State& state) {
  problems(state, kovtest::most_calls_ring());
}
BENCHMARK(BM_ProblemsMostCalls)->Unit(benchmark::kMicrosecond);

void BM_ProblemsSetups(benchmark::State& state) {
  problems(state, kovtest::setups_ring());
}
BENCHMARK(BM_ProblemsSetups)->Unit(benchmark::kMicrosecond);

}  // namespace
