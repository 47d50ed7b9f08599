// Reading the in-memory screen back in tests.
#pragma once

#include <string>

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

}  // namespace kovtest
