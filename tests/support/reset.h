// Puts every module's global state back to its start value.
#pragma once

namespace kovtest {
void reset_everything();
}
