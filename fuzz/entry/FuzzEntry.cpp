// libFuzzer's entry point for one target, chosen at compile time (see fuzz/CMakeLists.txt).
#include "targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return PAV_FUZZ_FUNCTION(data, size); }
