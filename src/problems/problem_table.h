// The problem list as text: one row of 78 columns per problem for the viewer
// and kovdump, and CSV.
#pragma once

#include <string>
#include <string_view>

#include "problems/problem.h"

namespace kovpc {

std::string problem_list_header();
// The record's time, its number (from 1), where the problem is, and the
// line that says what it is (cut to fit).
std::string problem_row(const Problem& problem, std::uint32_t time);

std::string problem_csv_header();
std::string problem_csv_row(std::string_view capture, const Problem& problem, std::uint32_t time);

}  // namespace kovpc
