// Times the adding of a folder of PDFs to the file list: the folder scan and
// the probe of every file, as Add Folder runs them, without a window.
//
// usage: nv_addfolder_bench FOLDER [COUNT]
//   An empty or missing FOLDER is first filled with COUNT (default 2000)
//   small PDFs of 1 to 5 pages. Prints files, seconds and files per second.
#include "PdfEntryList.h"
#include "PdfFixture.h"
#include "PdfListLoader.h"
#include "PdfProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

class NoPrompt : public IPasswordPrompt {
public:
    std::optional<QString> askPassword(const QString &, const QString &) override { return std::nullopt; }
};

class SilentProgress : public IAddingProgress {
public:
    void advance() override {}
    void restartRange(int) override {}
    bool isCancel() const override { return false; }
};

bool fillFolder(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("file%1.pdf").arg(i, 5, 10, QLatin1Char('0')));
        if (!fixture::writeNumberedPdf(path.toStdString(), 1 + i % 5))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: nv_addfolder_bench FOLDER [COUNT]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const int count = args.size() > 2 ? args.at(2).toInt() : 2000;
    if (QDir(folder).isEmpty() && !fillFolder(folder, count)) {
        std::fprintf(stderr, "cannot fill %s\n", qPrintable(folder));
        return 1;
    }

    NoPrompt prompt;
    PdfProbe process(prompt, [](const QString &) { return QString(); });
    PdfEntryList list;
    SilentProgress progress;
    PdfListLoader loader(list, [&process](const QString &path) { return process.pageCount(path); },
                          [&list](const QString &path, int pages) { list.append(makePdfEntry(path, pages)); },
                          progress);
    QElapsedTimer timer;
    timer.start();
    loader.addFound(loader.scanFolders({folder}, true));
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%lld files added in %.3f s: %.0f files/s\n", static_cast<long long>(list.size()), seconds,
                list.size() / seconds);
    return 0;
}
