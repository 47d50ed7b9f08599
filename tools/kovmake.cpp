// kovmake DESCRIPTION OUTPUT: builds a capture file from its description
// (format in describe/capture_description.h).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "describe/capture_description.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kovmake DESCRIPTION OUTPUT\n";
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "kovmake: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string description{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  const auto capture = kovpc::describe::build_capture(description);
  if (!capture.ok()) {
    std::cerr << argv[1] << ": " << capture.error << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(capture.file.data()),
            static_cast<std::streamsize>(capture.file.size()));
  out.close();
  if (!out) {
    std::cerr << "kovmake: cannot write " << argv[2] << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
