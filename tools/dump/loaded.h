// A capture kovdump has read: where it came from and what the load found.
#pragma once

#include "dump/ends.h"
#include "load/load_report.h"

namespace kovdump {

struct Loaded {
  End end;
  kovpc::LoadReport report;
};

}  // namespace kovdump
