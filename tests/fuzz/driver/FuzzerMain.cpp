// The libFuzzer entry of one fuzz target; FUZZ_TARGET names its function (set by the build).
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FUZZ_TARGET(data, size); }
