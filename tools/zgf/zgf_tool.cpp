// zgf: converts ZGF pictures to PNG files and back.
//   zgf topng IN.zgf OUT.png
//   zgf frompng IN.png OUT.zgf
// PNG files of any colour type are read; their colours are rounded to RGB565.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/zgf/png_convert.h"
#include "tools/zgf/zgf_writer.h"

namespace {

using zgf::DecodePng;
using zgf::EncodePng;
using zgf::ReadFile;
using zgf::WriteFile;

// The chain stops at the first failure and keeps its reason. The output file is opened last, so a
// bad input leaves an existing one untouched.
bool ToPng(const std::string& in, const std::string& out, std::string& error) {
  zgf::Picture picture;
  std::vector<uint8_t> png;
  return zgf::Read(in, picture, error) && EncodePng(picture, png, error) &&
         WriteFile(out, png, error);
}

bool FromPng(const std::string& in, const std::string& out, std::string& error) {
  std::vector<uint8_t> bytes;
  zgf::Picture picture;
  return ReadFile(in, bytes, error) && DecodePng(in, bytes, picture, error) &&
         zgf::Write(out, picture, error);
}

int Usage() {
  std::fprintf(stderr,
               "usage: zgf topng IN.zgf OUT.png\n"
               "       zgf frompng IN.png OUT.zgf\n");
  return 2;
}

}  // namespace

// Exits with 0 on success, 1 when a conversion fails and 2 for wrong usage.
int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string command = argv[1];
  std::string error;
  bool ok = false;
  if (command == "topng") {
    ok = ToPng(argv[2], argv[3], error);
  } else if (command == "frompng") {
    ok = FromPng(argv[2], argv[3], error);
  } else {
    return Usage();
  }
  if (!ok) {
    std::fprintf(stderr, "zgf: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
