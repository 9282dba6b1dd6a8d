#pragma once

#include "ICancelSource.h"

#include <cstdint>

// The process's one cancel flag. Ctrl-C sets it; getText reads it once per
// page through the pointer, the rest of the program through cancelRequested.
int32_t &interruptFlag();

// Sets interruptFlag on SIGINT, SIGTERM or SIGHUP, and nothing else, so the handler stays
// async-signal-safe. A second Ctrl-C ends the program the usual way, for
// when a page takes too long.
void installInterruptHandler();

// Keeps SIGINT away from the calling thread, so that the main thread, which
// may be reading a password, is the one it interrupts.
void blockInterruptInThisThread();

// Reads and sets a cancel flag that other threads or a signal handler share.
bool isFlagSet(const int32_t &flag);
void setFlag(int32_t &flag);

// A cancel flag as the folder scan polls it.
class FlagCancelSource : public ICancelSource {
public:
    explicit FlagCancelSource(const int32_t &flag) : m_flag(flag) {}
    bool isCancel() const override { return isFlagSet(m_flag); }

private:
    const int32_t &m_flag;
};
