// The new file beside the output name: where it is made, and how it takes
// the name or leaves it alone.
#include "OutputFile.h"
#include "PdfFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <memory>

using nvpdf::OutputFailure;
using nvpdf::OutputFile;
using nvpdf::ReplaceMode;

class TestOutputFile : public QObject {
    Q_OBJECT

private:
    // Each init replaces this, and the previous QTemporaryDir removes its folder when destroyed,
    // so no test sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;  // fresh for every test

    std::string path(const char *name) const { return (m_dir->path() + "/" + name).toStdString(); }
    QStringList entries() const
    {
        // Hidden and system entries are listed too, so any extra file beside the output is counted
        // whatever its name.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Takes the descriptor out of the output and closes it here; the result is true only if the
    // whole text went out in one write and the close succeeded.
    static bool write(OutputFile &output, const std::string &text)
    {
        const int descriptor = output.takeDescriptor();
        const bool written = ::write(descriptor, text.data(), text.size()) == ssize_t(text.size());
        // The close is tried first, so the descriptor is closed even when the write fell short.
        return ::close(descriptor) == 0 && written;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Until commit the final name keeps what it had; an output dropped
    // without commit leaves nothing behind.
    void nothingChangesBeforeCommit()
    {
        const std::string final = path("out.txt");
        QVERIFY(fixture::writeBytes(final, "previous"));
        OutputFailure failure;
        {
            auto output = OutputFile::create(final, ReplaceMode::Existing, &failure);
            QVERIFY(output);
            QVERIFY(write(*output, "new"));
            // Two entries: the old out.txt and the new file made beside it.
            QCOMPARE(entries().size(), 2);
            QCOMPARE(fixture::readBytes(final), std::string("previous"));
        }
        // Leaving the scope dropped the output without commit, so only the old file remains.
        QCOMPARE(entries(), QStringList{"out.txt"});
        auto output = OutputFile::create(final, ReplaceMode::Existing, &failure);
        QVERIFY(write(*output, "new"));
        QVERIFY(output->commit(&failure));
        QCOMPARE(fixture::readBytes(final), std::string("new"));
        QCOMPARE(entries(), QStringList{"out.txt"});
    }

    // Asked not to replace, a file that takes the name while the output is
    // written wins; the new file goes.
    void neverReplaceLosesToAFileThatAppeared()
    {
        const std::string final = path("claimed.txt");
        OutputFailure failure;
        auto output = OutputFile::create(final, ReplaceMode::Never, &failure);
        QVERIFY(output);
        QVERIFY(write(*output, "mine"));
        // Another file takes the name between create and commit.
        QVERIFY(fixture::writeBytes(final, "theirs"));
        QVERIFY(!output->commit(&failure));
        QVERIFY(failure.nameTaken);
        // Dropping the refused output removes its new file, leaving only the one that took the
        // name.
        output.reset();
        QCOMPARE(fixture::readBytes(final), std::string("theirs"));
        QCOMPARE(entries(), QStringList{"claimed.txt"});
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << "" << "No output file name";
        QTest::newRow("a folder's name") << "sub/" << "No output file name";
        QTest::newRow("folder missing") << "missing/out.txt" << "Cannot create a file in the output folder";
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // The folder is made for every row, so "sub/" names a folder that exists and the last
        // check can expect exactly it.
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        OutputFailure failure;
        // An empty name stays empty instead of becoming the folder path.
        const std::string final = name.isEmpty() ? std::string() : path(name.toUtf8().constData());
        QVERIFY(!OutputFile::create(final, ReplaceMode::Existing, &failure));
        // Only the start of the reason is compared; on mismatch the full reason is printed.
        QVERIFY2(QString::fromStdString(failure.reason).startsWith(reason), failure.reason.c_str());
        QCOMPARE(entries(), QStringList{"sub"});
    }
};

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_OutputFile.moc"
