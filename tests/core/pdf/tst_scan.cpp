/*
 * Tests the folder scanner and its mask matcher on real trees built in temporary folders. Tree
 * creates the files and folders named by relative paths, and scan wraps scanFolder with a fresh
 * result list. ScriptedCancel counts the scanner's cancellation polls, so tests can check that it
 * polls once for each folder it enters and can stop it at a chosen poll. The cases cover
 * whole-path masks that ignore case, depth-first name order, cancellation, symbolic links,
 * unreadable and too-deep folders, and names that are not valid UTF-8.
 */
#include "DeepFolder.h"
#include "FolderScan.h"
#include "PathUtils.h"
#include "PdfProbe.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Answers "cancelled" from the cancelAtPoll-th poll on (0: never).
class ScriptedCancel : public ICancelSource {
public:
    // Zero means the source never cancels. A positive n makes the n-th poll and every later one
    // answer true.
    explicit ScriptedCancel(int cancelAtPoll = 0) : m_cancelAtPoll(cancelAtPoll) {}
    bool isCancel() const override
    {
        // polls is mutable because the interface method is const. For cancelAtPoll 2, the first
        // poll counts 1 and answers false, and the second counts 2 and answers true.
        ++polls;
        return m_cancelAtPoll > 0 && polls >= m_cancelAtPoll;
    }
    // Tests read this afterwards to learn how many folders the scanner entered.
    mutable int polls = 0;

private:
    int m_cancelAtPoll;
};

// A folder tree built from relative paths; a path ending in "/" is a folder.
class Tree {
public:
    // ok starts true and is AND-ed with each file's open result, so one failed creation leaves it
    // false for good. Tests check it before scanning.
    explicit Tree(const QStringList &entries)
    {
        for (const QString &entry : entries) {
            if (entry.endsWith(u'/')) {
                // mkpath also creates missing parents, so a folder entry needs none of its parents
                // listed first.
                QDir().mkpath(path(entry));
            } else {
                // A file's parent folders are made first, so "b/c/c1.pdf" needs no separate "b/c/"
                // entry.
                QDir().mkpath(QFileInfo(path(entry)).path());
                QFile file(path(entry));
                // Opening for writing creates an empty file. Only names matter to the scan, so
                // nothing is written.
                ok = ok && file.open(QIODevice::WriteOnly);
            }
        }
    }
    // With no argument this gives the root of the temporary tree, which is what the tests scan.
    QString path(const QString &relative = {}) const { return m_dir.filePath(relative); }
    QStringList paths(const QStringList &relatives) const
    {
        QStringList result;
        for (const QString &relative : relatives)
            result.append(path(relative));
        return result;
    }
    bool ok = true;

private:
    // The temporary folder and everything made in it are removed when the Tree is destroyed.
    QTemporaryDir m_dir;
};

// Starts from an empty list, so the result holds only what this one scan found. The mask defaults
// to PDF files.
QStringList scan(const QString &folder, bool subDirectory, const ICancelSource &cancel,
                 const QString &mask = QStringLiteral("*.pdf"))
{
    QStringList found;
    scanFolder(folder, mask, found, subDirectory, cancel);
    return found;
}

} // namespace

class ScanTest : public QObject {
    Q_OBJECT
private slots:
    void masksMatchTheWholePathIgnoringCase_data();
    void masksMatchTheWholePathIgnoringCase();
    void findsMatchingFilesDepthFirst();
    void subFolderNamedLikeAPdfIsMatchedOnlyWithoutRecursion();
    void missingFolderAddsNothingAndDoesNotPoll();
    void cancelEmptiesTheResultAndStopsTheScan();
    void cancelInTheFirstFolderEmptiesWhatWasThere();
    void linkedFoldersAreNotFollowedSoLoopsEnd();
    void unreadableFolderContributesNothing();
    void pathBeyondTheSystemLimitIsReported();
    void namesThatAreNoUtf8AreKeptWhole();
};

void ScanTest::masksMatchTheWholePathIgnoringCase_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<bool>("matches");
    QTest::newRow("capital extension") << QStringLiteral("/in/Report.PDF") << QStringList{"*.pdf"} << true;
    // The star crosses '/' separators, so masks are matched against the full path, not just the
    // file name.
    QTest::newRow("star spans folders") << QStringLiteral("/a/b/c.pdf") << QStringList{"/a*.pdf"} << true;
    QTest::newRow("other extension") << QStringLiteral("/in/report.pdfx") << QStringList{"*.pdf"} << false;
    // '?' stands for exactly one character: "ab" fits "a?", but "a" alone does not, as the next
    // row shows.
    QTest::newRow("question mark is one character") << QStringLiteral("/x/ab.pdf") << QStringList{"*/a?.pdf"}
                                                    << true;
    QTest::newRow("question mark needs a character") << QStringLiteral("/x/a.pdf") << QStringList{"*/a?.pdf"}
                                                     << false;
    QTest::newRow("second mask matches") << QStringLiteral("/x/a.txt") << QStringList{"*.pdf", "*.TXT"} << true;
    // An empty mask list matches nothing.
    QTest::newRow("no masks") << QStringLiteral("/x/a.pdf") << QStringList{} << false;
    // Letter case is folded beyond ASCII as well.
    QTest::newRow("non-ASCII letters") << QStringLiteral("/x/ÜBER.pdf") << QStringList{"*/über.pdf"} << true;
    // The text ends in 'b', so no way of spreading the four stars over the run of a's can reach
    // the final 'c'. Every arrangement has to fail.
    QTest::newRow("many stars") << QStringLiteral("/x/aaaaaaaaaaaaaaaaaaaaaaaab") << QStringList{"*a*a*a*a*c"}
                                << false;
}

void ScanTest::masksMatchTheWholePathIgnoringCase()
{
    QFETCH(QString, path);
    QFETCH(QStringList, masks);
    QFETCH(bool, matches);
    QCOMPARE(matchesAnyMask(path, masks), matches);
}

void ScanTest::findsMatchingFilesDepthFirst()
{
    // Matches are expected in name order, with each folder's matches placed where the folder sorts
    // among its siblings. ".hidden.pdf" comes first because '.' sorts before letters, b's matches
    // fall between a.pdf and d.pdf, and b/c sits between b1.PDF and z.pdf. Hidden files are
    // included and the capital extension matches.
    const Tree tree({"a.pdf", "b/", "b/b1.PDF", "b/c/c1.pdf", "b/note.txt", "b/z.pdf", "d.pdf", ".hidden.pdf"});
    QVERIFY(tree.ok);
    ScriptedCancel cancel;
    QCOMPARE(scan(tree.path(), true, cancel),
             tree.paths({".hidden.pdf", "a.pdf", "b/b1.PDF", "b/c/c1.pdf", "b/z.pdf", "d.pdf"}));
    QCOMPARE(cancel.polls, 3); // once per folder

    ScriptedCancel again;
    // Without recursion only the root is entered, giving one poll and only top-level matches. The
    // later ';' mask call shows a trailing '/' on the folder is not doubled in results.
    QCOMPARE(scan(tree.path(), false, again), tree.paths({".hidden.pdf", "a.pdf", "d.pdf"}));
    QCOMPARE(again.polls, 1);

    // Several masks separated by ";".
    QCOMPARE(scan(tree.path() + u'/', false, again, QStringLiteral("*.txt;*/a.*")), tree.paths({"a.pdf"}));
}

void ScanTest::subFolderNamedLikeAPdfIsMatchedOnlyWithoutRecursion()
{
    const Tree tree({"x.pdf/", "x.pdf/inner.pdf"});
    QVERIFY(tree.ok);
    ScriptedCancel cancel;
    // Without recursion the folder x.pdf matches the mask and is listed like a file. With
    // recursion it is entered instead, and only its contents are listed.
    QCOMPARE(scan(tree.path(), false, cancel), tree.paths({"x.pdf"}));
    QCOMPARE(scan(tree.path(), true, cancel), tree.paths({"x.pdf/inner.pdf"}));
}

void ScanTest::missingFolderAddsNothingAndDoesNotPoll()
{
    const Tree tree({"a.pdf"});
    ScriptedCancel cancel;
    QStringList found{QStringLiteral("kept")};
    // found already holds an entry, which shows the scanner appends rather than replaces.
    scanFolder(tree.path(QStringLiteral("missing")), QStringLiteral("*.pdf"), found, true, cancel);
    QCOMPARE(found, QStringList{QStringLiteral("kept")});
    // No poll means a missing folder is given up before any cancellation check.
    QCOMPARE(cancel.polls, 0);
}

void ScanTest::cancelEmptiesTheResultAndStopsTheScan()
{
    // Cancel at the second folder: a.pdf was found before it, d.pdf and the
    // deeper folders come after it and must not be reached.
    const Tree tree({"a.pdf", "b/", "b/b1.pdf", "b/c/c1.pdf", "d.pdf"});
    QVERIFY(tree.ok);
    ScriptedCancel cancel(2);
    QCOMPARE(scan(tree.path(), true, cancel), QStringList{});
    // The root is poll 1 and b is poll 2, which cancels. A count of exactly 2 shows b/c was never
    // entered.
    QCOMPARE(cancel.polls, 2);
}

void ScanTest::cancelInTheFirstFolderEmptiesWhatWasThere()
{
    const Tree tree({"a.pdf"});
    // Cancelling at the first poll clears even what the caller had put in the list, unlike the
    // missing-folder case, where earlier entries survive.
    ScriptedCancel cancel(1);
    QStringList found{QStringLiteral("/earlier/x.pdf")};
    scanFolder(tree.path(), QStringLiteral("*.pdf"), found, true, cancel);
    QCOMPARE(found, QStringList{});
}

void ScanTest::linkedFoldersAreNotFollowedSoLoopsEnd()
{
    const Tree tree({"a.pdf", "sub/", "sub/s.pdf"});
    QVERIFY(tree.ok);
    // sub/loop points back at the root and "again" points at sub. Following loop would revisit the
    // same folders without end.
    QVERIFY(QFile::link(tree.path(), tree.path(QStringLiteral("sub/loop"))));
    QVERIFY(QFile::link(tree.path(QStringLiteral("sub")), tree.path(QStringLiteral("again"))));
    ScriptedCancel cancel;
    QCOMPARE(scan(tree.path(), true, cancel), tree.paths({"a.pdf", "sub/s.pdf"}));
    // Two polls, for the root and sub, show that neither link was entered. Neither link name
    // matches the mask, so neither is listed.
    QCOMPARE(cancel.polls, 2);
}

void ScanTest::unreadableFolderContributesNothing()
{
    // Root's file access ignores permission bits, so the folder would still be readable.
    if (geteuid() == 0)
        QSKIP("Running as root: permission bits do not stop reading a folder");
    const Tree tree({"a.pdf", "locked/", "locked/l.pdf", "z.pdf"});
    QVERIFY(tree.ok);
    // Leaving only the owner's write bit removes read and search rights on the folder.
    QVERIFY(QFile::setPermissions(tree.path(QStringLiteral("locked")), QFileDevice::WriteOwner));
    ScriptedCancel cancel;
    QStringList found;
    QList<UnreadableFolder> unreadable;
    scanFolder(tree.path(), QStringLiteral("*.pdf"), found, true, cancel, &unreadable);
    // Rights are restored before any comparison, so a failing check cannot leave a folder the
    // temporary directory is unable to delete.
    QFile::setPermissions(tree.path(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(found, tree.paths({"a.pdf", "z.pdf"}));
    QCOMPARE(unreadable.size(), 1);
    // Unreadable folders are reported with a trailing '/', and the reason is the system's error
    // text.
    QCOMPARE(unreadable[0].path, tree.path(QStringLiteral("locked/")));
    QCOMPARE(unreadable[0].reason, QStringLiteral("Permission denied"));
}

void ScanTest::pathBeyondTheSystemLimitIsReported()
{
    const Tree tree({"a.pdf"});
    // DeepFolder is given the tree root as native bytes, converted with Qt's file name encoding.
    const fixture::DeepFolder deep(QFile::encodeName(tree.path()).toStdString());
    QVERIFY(deep.ok());
    ScriptedCancel cancel;
    QStringList found;
    QList<UnreadableFolder> unreadable;
    scanFolder(tree.path(), QStringLiteral("*.pdf"), found, true, cancel, &unreadable);
    QCOMPARE(found, tree.paths({"a.pdf"}));
    QCOMPARE(unreadable.size(), 1);
    // encodeFileName gives the native byte path. It must exceed 4096 bytes, the usual Linux path
    // limit, while a.pdf at the top is still found.
    QVERIFY(encodeFileName(unreadable[0].path).size() > 4096);
    QCOMPARE(unreadable[0].reason, QStringLiteral("File name too long"));
}

void ScanTest::namesThatAreNoUtf8AreKeptWhole()
{
    const Tree tree({});
    // The byte after "caf" is not valid UTF-8 on its own, so the name is built as raw bytes rather
    // than through a QString.
    const QByteArray name = QFile::encodeName(tree.path()) + "/caf\xe9.pdf";
    // The POSIX call takes the bytes unchanged. O_EXCL makes creation fail if the file already
    // exists.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(file >= 0);
    ::close(file);
    ScriptedCancel cancel;
    const QStringList found = scan(tree.path(), false, cancel);
    QCOMPARE(found.size(), 1);
    // The found path must convert back to exactly the bytes on disk, and pathKind must still see a
    // file there, so nothing was lost in conversion.
    QCOMPARE(encodeFileName(found[0]), name);
    QCOMPARE(pathKind(found[0]), PathKind::File);
    ::unlink(name.constData()); // Qt cannot remove it with the folder
}

// Runs the tests under a QCoreApplication without a GUI. The moc include below supplies
// meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(ScanTest)
#include "tst_scan.moc"
