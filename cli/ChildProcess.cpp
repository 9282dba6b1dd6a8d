/*
 * Spawns a child with posix_spawn whose standard input and output are one end of a socket pair,
 * with the stop signals reset and the password variable left out, then exchanges bytes with it
 * over the other end. The destructor kills and reaps any child still running, so dropping the
 * object always ends the process.
 */
#include "ChildProcess.h"

#include "WorkerProtocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Every variable but the password: the child gets it over the socket when
// a file needs it, so no other process's environment shows it.
std::vector<char *> environmentWithoutPassword()
{
    // The pointers refer to the strings in environ itself, so the list is valid only while the
    // environment is left unchanged.
    std::vector<char *> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "NVPDF_PASSWORD=", 15) != 0)
            variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

// The spawning thread may block the stop signals (the converter's workers
// do); the child must not inherit that, nor the parent's handlers.
void resetSignals(posix_spawnattr_t &attributes)
{
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&defaults, number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

} // namespace

ChildProcess::ChildProcess(const QByteArray &program, const QByteArrayList &arguments)
{
    int sockets[2];
    // Close-on-exec, so children spawned by other threads meanwhile do not
    // keep this child's channel open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        m_startError = errno;
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The dup2 copies do not carry close-on-exec, so the child keeps its standard input and output
    // on the socket while the original descriptor closes at exec.
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    resetSignals(attributes);
    std::vector<char *> variables = environmentWithoutPassword();
    QByteArrayList argumentTexts = arguments;
    std::vector<char *> argumentList;
    for (QByteArray &argument : argumentTexts)
        argumentList.push_back(argument.data());
    argumentList.push_back(nullptr);
    m_startError =
        posix_spawn(&m_pid, program.constData(), &actions, &attributes, argumentList.data(), variables.data());
    if (m_startError != 0)
        m_pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(sockets[1]);
    m_socket = sockets[0];
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        wait();
    }
    if (m_socket >= 0)
        ::close(m_socket);
}

bool ChildProcess::send(const QByteArray &bytes)
{
    return sendAll(m_socket, bytes);
}

QByteArray ChildProcess::receive(std::chrono::milliseconds timeout)
{
    pollfd readable = {m_socket, POLLIN, 0};
    // A poll timeout or error returns empty without marking the end.
    if (m_atEnd || ::poll(&readable, 1, static_cast<int>(timeout.count())) <= 0)
        return {};
    char buffer[65536];
    const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (count < 0 && errno == EINTR)
        return {};
    if (count <= 0) {
        m_atEnd = true;
        return {};
    }
    return QByteArray(buffer, count);
}

void ChildProcess::signal(int number)
{
    if (m_pid > 0)
        ::kill(m_pid, number);
}

int ChildProcess::wait()
{
    int status = 0;
    // Retries only on EINTR; the pid is cleared whatever waitpid did, so later signal() calls and
    // the destructor leave the process alone.
    while (m_pid > 0 && ::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return status;
}
