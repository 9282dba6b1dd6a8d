#pragma once

#include <cstdint>

// The stop request of a conversion: set on the window thread by the progress
// dialog, read by getText on the worker thread before each page (0 go on,
// 1 stop). It is a plain aligned 32-bit integer because getText takes its
// address; every access on our side is atomic.
void setConvertCancelFlag(std::int32_t value);
std::int32_t convertCancelFlagValue();
const std::int32_t* convertCancelFlagAddress();
