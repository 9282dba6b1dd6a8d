#include "IsolatedWorker.h"

#include "EngineLimits.h"
#include "FileConverter.h"
#include "Interrupt.h"
#include "PdfPreparer.h"
#include "WorkerProtocol.h"

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;

// Standard output is the child's end of the converter's socket.
bool writeAll(const QByteArray &bytes)
{
    return sendAll(kOutput, bytes);
}

// The next message from the converter; none when the channel closed.
std::optional<QVariantMap> receive(FrameReader &reader)
{
    char buffer[4096];
    while (true) {
        if (std::optional<QVariantMap> message = reader.next())
            return message;
        const ssize_t count = ::read(kInput, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        reader.append(QByteArray(buffer, count));
    }
}

// The one password question of the file goes to the converter, which owns
// the run's password and the terminal.
class ConverterPasswordPrompt : public IPasswordPrompt {
public:
    explicit ConverterPasswordPrompt(FrameReader &reader) : m_reader(reader) {}

    std::optional<QString> askPassword(const QString &, const QString &) override
    {
        if (m_asked || !writeAll(frame(passwordAnswer(std::nullopt))))
            return std::nullopt;
        m_asked = true;
        const std::optional<QVariantMap> answer = receive(m_reader);
        return answer ? passwordFrom(*answer) : std::nullopt;
    }

private:
    FrameReader &m_reader;
    bool m_asked = false;
};

FileReport convertWorkerJob(WorkerJob &work, FrameReader &reader)
{
    ConverterPasswordPrompt prompt(reader);
    work.job.recognition = work.settings.recognition;
    if (std::optional<FileReport> ended = preparePdfJob(work.job, work.settings.pageList, prompt))
        return *ended;
    appendOpenOptions(work.job.openOptions, work.settings.limitOptions);
    writeAll(frame(pagesMessage(pagesWithin(work.job.pages, work.job.pageCount))));
    const TextFormat format{work.settings.pageMarkers, work.settings.utf16};
    return convertJob(work.job, format, &interruptFlag());
}

} // namespace

int runIsolatedWorker()
{
    // Ctrl-C reaches the whole process group; the converter forwards its
    // other stop signals. Either way the file stops at its next page.
    installInterruptHandler();
    FrameReader reader;
    while (const std::optional<QVariantMap> request = receive(reader)) {
        if (kindOf(*request) != kJobMessage)
            return 2;
        WorkerJob work = workerJobFrom(*request);
        if (!writeAll(frame(reportMessage(convertWorkerJob(work, reader)))))
            return 1;
    }
    return 0;
}
