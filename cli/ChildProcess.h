#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <chrono>

#include <sys/types.h>

// A child process that talks to its parent over one socket, which is its
// standard input and output; standard error is shared. Started without a
// shell, with the default signal handling and mask, and without the
// password variable in its environment: the parent hands it what it needs.
class ChildProcess {
public:
    // program is the file to run; arguments start with the name it is shown by.
    ChildProcess(const QByteArray &program, const QByteArrayList &arguments);
    // A child still running is killed and reaped.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Whether it started; else errno of the failure in startError.
    bool started() const { return m_pid > 0; }
    int startError() const { return m_startError; }

    bool send(const QByteArray &bytes);

    // What the child wrote within timeout; empty when nothing came, and
    // atEnd once the child closed its side.
    QByteArray receive(std::chrono::milliseconds timeout);
    bool atEnd() const { return m_atEnd; }

    void signal(int number);

    // Waits for the child to end; its wait status.
    int wait();

private:
    pid_t m_pid = -1;
    int m_socket = -1;
    int m_startError = 0;
    bool m_atEnd = false;
};
