#include "TerminalPassword.h"

#include "Interrupt.h"

#include <cstdio>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for its lifetime, and back on whatever way
// the read ends.
class EchoOff {
public:
    EchoOff()
    {
        m_saved = tcgetattr(STDIN_FILENO, &m_original) == 0;
        if (m_saved) {
            termios quiet = m_original;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            quiet.c_lflag |= ECHONL;
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~EchoOff()
    {
        if (m_saved)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_original);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios m_original = {};
    bool m_saved = false;
};

// Waits in short steps, so that a Ctrl-C between the check and the wait is
// noticed within a moment.
bool waitForInput(const int32_t &cancelFlag)
{
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    while (!isFlagSet(cancelFlag)) {
        if (poll(&input, 1, 200) > 0)
            return true;
    }
    return false;
}

std::optional<QByteArray> readLine(const int32_t &cancelFlag)
{
    QByteArray line;
    char byte = 0;
    while (waitForInput(cancelFlag)) {
        if (read(STDIN_FILENO, &byte, 1) != 1)
            return std::nullopt;
        if (byte == '\n')
            return line;
        line.append(byte);
    }
    return std::nullopt;
}

} // namespace

bool canPromptForPassword()
{
    return isatty(STDIN_FILENO) == 1;
}

std::optional<QString> readPasswordFromTerminal(const QString &prompt, const int32_t &cancelFlag)
{
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    const EchoOff echoOff;
    const std::optional<QByteArray> line = readLine(cancelFlag);
    if (!line)
        std::fputs("\n", stderr); // the terminal echoes no line end for us
    if (!line || line->isEmpty())
        return std::nullopt;
    return QString::fromUtf8(*line);
}

