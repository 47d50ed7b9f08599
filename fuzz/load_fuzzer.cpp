// Any file as a capture: read, indexed and analysed under a filter taken from
// the input, then saved and exported as kovdump does. No read may leave a
// buffer, and every text must be saved whole.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "capture/flags.h"
#include "export/capture_export.h"
#include "load/capture_load.h"
#include "load/save_text.h"
#include "support/memory_files.h"
#include "support/reset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  kovtest::reset_everything();
  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(data[0] & 0x1F);
  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(data[1] & 0x0F);
  kovtest::MemoryFiles files;
  files.files["capture.kov"].assign(data + 2, data + size);
  kovtest::UseFiles use(files);

  const kovpc::LoadReport report = kovpc::analyse_capture("capture.kov");
  (void)report.messages("capture.kov");
  const std::vector<std::uint8_t> text = kovpc::saved_text();
  if (kovpc::save_text("out.txt").file.step == kovpc::FileResult::ok &&
      files.files["out.txt"] != text) {
    __builtin_trap();  // a save must write the text as it is
  }
  if (report.analysed) (void)kovpc::export_pcapng(kovpc::CaptureDate{});
  return 0;
}
