/*
 * Holds the single stop flag as a plain int32 aligned for std::atomic_ref, so every access here is
 * atomic while getText still gets a raw address.
 */
#include "CancelFlag.h"

#include <atomic>

namespace {

alignas(std::atomic_ref<std::int32_t>::required_alignment) std::int32_t ConvertCancelFlag = 0;

} // namespace

void setConvertCancelFlag(std::int32_t value)
{
    std::atomic_ref<std::int32_t>(ConvertCancelFlag).store(value, std::memory_order_release);
}

std::int32_t convertCancelFlagValue()
{
    return std::atomic_ref<std::int32_t>(ConvertCancelFlag).load(std::memory_order_acquire);
}

const std::int32_t* convertCancelFlagAddress()
{
    return &ConvertCancelFlag;
}
