#pragma once

#include "ChildProcess.h"

#include <QByteArray>

#include <memory>
#include <mutex>
#include <vector>

// The children of one run. A child converts one file after another, so
// starting a process (loading and linking its libraries) is paid once per
// worker rather than once per file; a child that crashed, was killed or
// ran late is never given back, and the next file gets a new one. At most
// as many children live as workers take them.
class ChildPool {
public:
    explicit ChildPool(QByteArray program) : m_program(std::move(program)) {}

    // An idle child, else a new one (check started()). fresh tells which.
    std::unique_ptr<ChildProcess> take(bool *fresh);

    // A new child, never one that converted before.
    std::unique_ptr<ChildProcess> start() const;

    // A child that sent its report and waits for the next job.
    void giveBack(std::unique_ptr<ChildProcess> child);

private:
    const QByteArray m_program;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<ChildProcess>> m_idle;
};
