// Comma-separated values as spreadsheets read them: a field with a comma, a
// quote or a line end in quotes, its quotes doubled.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kovpc {

std::string csv_line(std::initializer_list<std::string_view> fields);

}  // namespace kovpc
