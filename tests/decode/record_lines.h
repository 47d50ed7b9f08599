// Reading analysed text in decoder tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/analyse.h"
#include "support/reset.h"
#include "text/form.h"

namespace kovtest {

// The lines appended to the text buffer so far, without CR LF.
inline std::vector<std::string> form_lines() {
  std::vector<std::string> lines;
  if (kovpc::form.ptr == nullptr) return lines;
  std::string_view text(reinterpret_cast<const char*>(kovpc::form.ptr), kovpc::form.idx);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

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
  reset_everything();
  filter_all();
  return analysed_lines(description);
}

}  // namespace kovtest
