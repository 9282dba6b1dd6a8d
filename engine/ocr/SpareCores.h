#pragma once

#include <functional>

namespace tet {

// The cores a recognition may borrow for a helper thread. The engine counts
// the threads of the process that are reading a page, so that a helper only
// ever runs on a core that no page reader holds.
class SpareCores {
public:
    virtual ~SpareCores() = default;

    // Waits until a core is free and then holds it for the caller (true), or
    // until giveUp() holds (false). giveUp is asked again after each wake().
    virtual bool take(const std::function<bool()> &giveUp) = 0;
    // Whether more threads read pages than there are cores, the callers of
    // take() among them: a page reader came back to a core that looked free.
    virtual bool crowded() = 0;
    // Frees the core that take() gave.
    virtual void give() = 0;
    // Has threads waiting in take() ask their giveUp again.
    virtual void wake() = 0;
};

} // namespace tet
