// kovdump CAPTURE [--prtcl LIST] [--ch LIST]: the analysed text of a capture
// file on standard output, byte for byte what File / Save to File writes.
// With --pcapng OUT [--date YYYY-MM-DD] the records that pass the filter go
// to the pcapng file OUT instead, for packet analysers.
// The status-line messages go to standard error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "capture/flags.h"
#include "capture/names.h"
#include "export/capture_export.h"
#include "load/file_access.h"
#include "load/load.h"
#include "screen/status_hook.h"
#include "text/form.h"

namespace {

using kovpc::FileAccess;
using kovpc::FileResult;

// The capture is read under a short stand-in name, so that a path of any
// length can be given; the text goes to standard output.
class DumpFiles final : public FileAccess {
 public:
  explicit DumpFiles(std::string path) : path_(std::move(path)) {}

  FileResult read(const char* /*name*/, std::span<std::uint8_t> dest) override {
    return kovpc::real_files().read(path_.c_str(), dest);
  }

  FileResult write(const char* /*name*/, std::span<const std::uint8_t> data) override {
    FileResult result;
    const bool put =
        data.empty() || std::fwrite(data.data(), 1, data.size(), stdout) == data.size();
    if (!put || std::fflush(stdout) != 0) {
      result.step = FileResult::io_failed;
      result.error = errno;
    }
    written_ = result.step == FileResult::ok;
    return result;
  }

  bool written() const { return written_; }

 private:
  std::string path_;
  bool written_ = false;
};

void to_stderr(const char* text) {
  std::string_view message(text);
  while (!message.empty() && message.back() == '\n') message.remove_suffix(1);
  std::cerr << message << '\n';
}

struct FilterName {
  std::string_view name;
  std::uint8_t bit;
};
constexpr FilterName kProtocols[] = {
    {"dtedce", 0x02}, {"x75", 0x04}, {"v120", 0x08}, {"q931", 0x10}};
constexpr FilterName kChannels[] = {{"b1", 0x02}, {"b2", 0x04}, {"d", 0x08}};

// "all", "none" or a comma list of names, as the menus set the byte: every
// name chosen is ALL.
std::optional<std::uint8_t> parse_filter(std::string_view list, std::span<const FilterName> names) {
  if (list == "all") return 0x01;
  if (list == "none") return 0x00;
  std::uint8_t byte = 0;
  std::uint8_t every = 0;
  for (const auto& n : names) every |= n.bit;
  while (true) {
    const auto comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    bool known = false;
    for (const auto& n : names) {
      if (item == n.name) {
        byte |= n.bit;
        known = true;
      }
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return byte == every ? 0x01 : byte;
}

int usage() {
  std::cerr << "usage: kovdump CAPTURE [--prtcl all|none|dtedce,x75,v120,q931]"
               " [--ch all|none|b1,b2,d] [--pcapng OUT [--date YYYY-MM-DD]]\n";
  return 2;
}

// The loaded capture's frames to the pcapng file PATH, on DATE or else on the
// day the capture file was last modified. Like Save, a failed write leaves
// a file that stood under PATH as it was.
int write_pcapng(const std::string& path, std::optional<kovpc::CaptureDate> date,
                 const std::string& capture) {
  if (!date) date = kovpc::modification_date(capture.c_str());
  const auto exported = kovpc::export_pcapng(date.value_or(kovpc::CaptureDate{}));
  for (const auto& note : kovpc::left_out_notes(exported)) std::cerr << "kovdump: " << note << '\n';
  const auto put = kovpc::real_files().write(path.c_str(), exported.file);
  if (put.step != FileResult::ok) {
    std::cerr << "kovdump: cannot write " << path << ": " << std::strerror(put.error) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> capture;
  std::uint8_t prtcl = 0x01;
  std::uint8_t ch = 0x01;
  std::optional<std::string> pcapng;
  std::optional<kovpc::CaptureDate> date;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value;
    const auto is = [arg](std::string_view name) {
      return arg == name || (arg.starts_with(name) && arg.substr(name.size()).starts_with('='));
    };
    const bool is_prtcl = is("--prtcl");
    const bool is_ch = is("--ch");
    if (is_prtcl || is_ch || is("--pcapng") || is("--date")) {
      const auto equals = arg.find('=');
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return usage();
      }
      if (is("--pcapng")) {
        if (value.empty()) return usage();
        pcapng = std::string(value);
        continue;
      }
      if (is("--date")) {
        date = kovpc::parse_capture_date(value);
        if (!date) {
          std::cerr << "kovdump: not a date (YYYY-MM-DD) '" << value << "'\n";
          return usage();
        }
        continue;
      }
      const auto byte = is_prtcl ? parse_filter(value, kProtocols) : parse_filter(value, kChannels);
      if (!byte) {
        std::cerr << "kovdump: unknown " << (is_prtcl ? "protocol" : "channel") << " list '"
                  << value << "'\n";
        return usage();
      }
      (is_prtcl ? prtcl : ch) = *byte;
    } else if (!arg.starts_with("--") && !capture) {
      capture = std::string(arg);
    } else {
      return usage();
    }
  }
  if (!capture || (date && !pcapng)) return usage();

  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(prtcl);
  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(ch);
  kovpc::set_status_listener(to_stderr);
  DumpFiles files(*capture);
  kovpc::set_file_access(&files);

  kovpc::init_text();
  std::strcpy(kovpc::filename_buf, "capture");
  kovpc::trans_kov();
  if (!kovpc::msg_flag.file_open) return 1;
  if (pcapng) return write_pcapng(*pcapng, date, *capture);
  std::strcpy(kovpc::sfilename_buf, "stdout");
  kovpc::save_kov();
  kovpc::init_text();
  return files.written() ? 0 : 1;
}
