/*
 * Three displays sit behind ProgressDisplay and makeProgressDisplay picks one: nothing when quiet,
 * one line rewritten in place on a terminal, one line per finished file otherwise; every line goes
 * out through write.
 */
#include "ProgressDisplay.h"

#include "PathUtils.h"

namespace {

void write(std::FILE *stream, const QString &text)
{
    // The text is encoded with encodeFileName, the same encoding the paths use, and flushed so
    // each update shows at once.
    std::fputs(encodeFileName(text).constData(), stream);
    std::fflush(stream);
}

class NoProgress : public ProgressDisplay {
public:
    void fileDone(int, int, const FileReport &) override {}
    void update(const ProgressSnapshot &) override {}
    void clear() override {}
};

class UpdatingLine : public ProgressDisplay {
public:
    explicit UpdatingLine(std::FILE *stream) : m_stream(stream) {}
    void fileDone(int, int, const FileReport &) override {}
    void update(const ProgressSnapshot &snapshot) override
    {
        // The carriage return goes back to the line start and ESC[K erases the rest, so a shorter
        // line leaves nothing of the longer one before it.
        write(m_stream, QStringLiteral("\r") + progressLine(snapshot) + QStringLiteral("\x1b[K"));
    }
    // Leaves the cursor at the start of an empty line for the prompt or summary.
    void clear() override { write(m_stream, QStringLiteral("\r\x1b[K")); }

private:
    std::FILE *m_stream;
};

class LinePerFile : public ProgressDisplay {
public:
    explicit LinePerFile(std::FILE *stream) : m_stream(stream) {}
    void fileDone(int filesDone, int filesTotal, const FileReport &report) override
    {
        write(m_stream, fileLine(filesDone, filesTotal, report) + u'\n');
    }
    void update(const ProgressSnapshot &) override {}
    void clear() override {}

private:
    std::FILE *m_stream;
};

} // namespace

std::unique_ptr<ProgressDisplay> makeProgressDisplay(bool quiet, bool onTerminal, std::FILE *stream)
{
    if (quiet)
        return std::make_unique<NoProgress>();
    if (onTerminal)
        return std::make_unique<UpdatingLine>(stream);
    return std::make_unique<LinePerFile>(stream);
}
