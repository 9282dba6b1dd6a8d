#pragma once

// The progress dialog's cancel state, polled by long-running work on the
// window thread.
class ICancelSource {
public:
    virtual ~ICancelSource() = default;

    virtual bool isCancel() const = 0;
};
