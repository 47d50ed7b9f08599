// Reading the in-memory screen back in tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace kovtest {

// Row r (1-based) as text, code page 437 bytes, trailing blanks kept.
std::string row(int r);
// Columns from..to (1-based, inclusive) of row r.
std::string cells(int r, int from, int to);
// The attribute bytes of row r as two hex digits per cell, blank-separated.
std::string attrs(int r, int from = 1, int to = 80);
// Attribute byte of one cell.
int attr(int col, int r);
// The whole screen, rows numbered, for failure messages.
std::string dump();

// Expected attributes in the format of attrs(): runs of (count, attribute).
std::string attr_runs(std::initializer_list<std::pair<int, int>> runs);
// A text with the box-drawing characters written as in UTF-8 (the six of the
// single-line box) turned into code page 437.
std::string cp437(const std::string& utf8);
// Every cell of the screen, one line per row (its text, then its
// attributes), to compare a screen before and after.
std::string snapshot();
// The first `rows` lines of a snapshot.
std::string snapshot_rows(const std::string& snap, int rows);
// The rows changed since the last call, bit r - 1 for row r.
std::uint64_t take_changed_rows();
// Fills the whole screen with `ch` in `attribute`, to see what a drawing
// leaves untouched.
void fill_screen(char ch, int attribute);

}  // namespace kovtest
