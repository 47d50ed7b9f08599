// Reading analysed text in decoder tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/analyse.h"

namespace kovtest {

// A line of width columns, blank but for the texts at their columns.
inline std::string cols(std::size_t width,
                        std::initializer_list<std::pair<std::size_t, std::string_view>> texts) {
  std::string line(width, ' ');
  for (const auto& [col, text] : texts) line.replace(col, text.size(), text);
  line.resize(width);
  return line;
}

// The analysed lines of a capture description, with every filter at ALL.
inline std::vector<std::string> record_lines(std::string_view description) {
  return analysed_lines(description);
}

}  // namespace kovtest
