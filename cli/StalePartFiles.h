#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <mutex>

// The temporary text files that children killed mid-file leave behind. A
// child that ends normally removes its own; one that crashed or was killed
// cannot. Which file was whose is not known, and a file of a child still
// running may be between its last write and its rename, so they are
// removed once every child has ended.
class StalePartFiles {
public:
    using Time = std::chrono::system_clock::time_point;

    // A child writing into the folder of outputPath ended abnormally; it ran
    // from started to ended. Safe from any thread.
    void note(const QByteArray &outputPath, Time started, Time ended);

    // Removes the files named as getText names its temporary files, in the
    // folders noted, last changed while a noted child ran, and open in no
    // process (another program may be writing into the same folder). Call
    // when no child runs. How many were removed.
    int removeLeftovers();

private:
    struct Span {
        QByteArray folder;
        Time started;
        Time ended;
    };

    std::mutex m_mutex;
    QList<Span> m_spans;
};
