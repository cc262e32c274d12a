/*
 * Hands each libFuzzer input to feedAssets() as the assets.json text.
 */
#include "fuzz/Feeders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::feedAssets(data, size);
    return 0;
}
