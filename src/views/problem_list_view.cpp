/*
 * Supplies the list view with the problems found: row n is problems[n], and nothing is stored
 * here, so each hook reads the findings afresh. A problem's record number refers to the whole
 * analysis, which is where its row gets the time from.
 */
#include "views/problem_list_view.h"

#include "problems/problem_table.h"

namespace kovpc {
namespace {

// The status rows hold 78 columns from column 2 on the smallest screen.
constexpr std::size_t kStatusWidth = 78;

// `text` in lines of at most `width`, broken between words where it can.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (text.size() - from > width) {
    // The search begins at from + width, so a word that ends exactly at the width still fits:
    // "hello world" at width 5 gives "hello" and "world".
    std::size_t cut = text.rfind(' ', from + width);
    // With no blank after `from` to break at, the word is cut at the full width; this also makes
    // each pass move forward.
    if (cut == std::string::npos || cut <= from) cut = from + width;
    lines.push_back(text.substr(from, cut - from));
    // The blank at a break is dropped, while a cut inside a word loses no character.
    from = cut < text.size() && text[cut] == ' ' ? cut + 1 : cut;
  }
  // The remainder is added even when empty, so the result has at least one line.
  lines.push_back(text.substr(from));
  return lines;
}

}  // namespace

std::optional<std::uint16_t> ProblemListView::selected_record(const ViewContext& context) const {
  if (row_count(context) == 0) return std::nullopt;
  return row_record(context, std::min(selected(), row_count(context) - 1));
}

std::size_t ProblemListView::row_count(const ViewContext& context) const {
  return context.findings.problems.size();
}

std::string ProblemListView::title(const ViewContext& /*context*/) const {
  return problem_list_header();
}

std::string ProblemListView::row_text(const ViewContext& context, std::size_t row) const {
  const Problem& problem = context.findings.problems[row];
  return problem_row(problem, context.findings.whole.records[problem.record].header.time);
}

std::string ProblemListView::empty_text(const ViewContext& /*context*/) const {
  return "No problems: the links and the calls of the capture look sound";
}

std::vector<std::string> ProblemListView::status_lines(const ViewContext& context) const {
  const Problem& problem = context.findings.problems[selected()];
  return wrapped(problem.channel + ": " + problem.text, kStatusWidth);
}

std::optional<std::uint16_t> ProblemListView::row_record(const ViewContext& context,
                                                         std::size_t row) const {
  return context.findings.problems[row].record;
}

}  // namespace kovpc
