/*
 * Path and text helpers for the window program. They cover separator-aware string cutting and a
 * byte-preserving codec that maps non-UTF-8 file-name bytes to lone surrogates and back. They also
 * give stat-based checks that reach the system through that codec, and folder lookup, creation and
 * writability probing.
 */
#include "PathUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Trims characters with codes up to 32 at both ends (QString::trimmed would
// also take other Unicode white space, which may be part of a folder name).
QString trimControlAndBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isControlOrBlank(text.at(first)))
        ++first;
    while (last > first && isControlOrBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// Creating a file is the only sure test (ACLs, read-only mounts). mkstemp
// picks a name no other probe holds, so runs probing one folder at the same
// time never take each other's file for a refusal.
bool canCreateFileIn(const QString &folder)
{
    // mkstemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer, and
    // unlink then removes the very name it chose.
    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.nvpdf-probe-XXXXXX"));
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(pattern.constData());
    return true;
}

constexpr char16_t kEscapeBase = 0xDC00; // + the byte, for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at bytes[at], 0 when there is none:
// no overlong forms, no surrogates, nothing above U+10FFFF.
int validSequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    // Lead bytes 0x80 to 0xC1 get length 0. These are continuation bytes, plus 0xC0 and 0xC1,
    // which can only start overlong two-byte forms.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // Any lead above 0xF4 would exceed U+10FFFF, and a sequence cut short by the end of the name
    // is invalid too.
    if (length == 0 || lead > 0xF4 || at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    const unsigned char second = byte(at + 1);
    // The second-byte limits reject overlong three- and four-byte forms (E0, F0), encoded
    // surrogates (ED A0 to BF) and code points above U+10FFFF (F4 90 and up). So the bytes ED A0
    // 80 decode to three escapes, and decoded text holds U+DC80 to U+DCFF only as escapes.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
        || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

// The second half of a surrogate pair can fall in the same range: only a
// lone one stands for a byte.
bool isEscapedByte(const QString &text, qsizetype at)
{
    const char16_t c = text.at(at).unicode();
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && !(at > 0 && text.at(at - 1).isHighSurrogate());
}

QStandardPaths::StandardLocation locationFor(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Config:
        return QStandardPaths::GenericConfigLocation;
    case SpecialFolder::Documents:
        return QStandardPaths::DocumentsLocation;
    case SpecialFolder::Pictures:
        return QStandardPaths::PicturesLocation;
    }
    // This line is reached only for a value outside the enum.
    return QStandardPaths::GenericConfigLocation;
}

} // namespace

QString addTrailingSlash(const QString &text)
{
    if (text.isEmpty() || isSeparator(text.back()))
        return text;
    return text + u'/';
}

QString removeTrailingSlashes(const QString &text)
{
    qsizetype length = text.size();
    // "dir//" and "dir\" both give "dir", and "/" alone gives empty text.
    while (length > 0 && isSeparator(text.at(length - 1)))
        --length;
    return text.left(length);
}

QString extractNameNoExt(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    qsizetype start = dot;
    // Walks back from the last dot to the nearest separator: "C:\docs\report.v2.pdf" gives
    // "report.v2".
    while (start > 0 && !isSeparator(path.at(start - 1)))
        --start;
    return path.mid(start, dot - start);
}

int getFolderState(const QString &text)
{
    // Only codes up to 32 are trimmed, so a folder name ending in another Unicode space keeps it.
    const QString folder = trimControlAndBlanks(text);
    if (folder.isEmpty())
        return FolderStateEmpty;
    if (!QFileInfo(folder).isDir())
        return FolderStateMissing;
    return canCreateFileIn(folder) ? FolderStateWritable : FolderStateReadOnly;
}

bool createFolderPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    // mkpath's own result is not used; the folder test afterwards decides, so a folder that
    // already exists gives true.
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QString getKeyPart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    // With "a=b=c" the key is "a", and getValuePart gives "b=c".
    return equals < 0 ? line : line.left(equals);
}

QString getValuePart(const QString &line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.mid(equals + 1);
}

QString getAppPath()
{
    return addTrailingSlash(QCoreApplication::applicationDirPath());
}

QString getSpecialFolder(SpecialFolder which)
{
    const QString folder = QStandardPaths::writableLocation(locationFor(which));
    // An empty location, or one that cannot be created, gives empty text.
    if (folder.isEmpty() || !createFolderPath(folder))
        return {};
    return addTrailingSlash(folder);
}

QString decodeFileName(const QByteArray &name)
{
    QString text;
    text.reserve(name.size());
    for (qsizetype at = 0; at < name.size();) {
        const int length = validSequenceAt(name, at);
        if (length == 0) {
            // Each byte outside a valid sequence becomes one escape: the bytes "a", 0xFF, "b"
            // decode to "a", U+DCFF, "b".
            text.append(QChar(kEscapeBase + static_cast<unsigned char>(name.at(at))));
            ++at;
        } else {
            text.append(QString::fromUtf8(name.constData() + at, length));
            at += length;
        }
    }
    return text;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    // Letting i reach size itself flushes the last run of ordinary text as UTF-8. Each escape
    // between runs writes its single byte back, so the example above encodes to the same three
    // bytes.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscapedByte(name, i))
            continue;
        bytes.append(QStringView(name).mid(runStart, i - runStart).toUtf8());
        if (i < name.size())
            bytes.append(static_cast<char>(name.at(i).unicode() - kEscapeBase));
        runStart = i + 1;
    }
    return bytes;
}

PathKind pathKind(const QString &path)
{
    struct stat status = {};
    // stat follows links, so a link to a folder is Folder and a dangling link is Missing.
    // pathExists uses lstat to see the link itself.
    if (::stat(encodeFileName(path).constData(), &status) != 0)
        return PathKind::Missing;
    if (S_ISREG(status.st_mode))
        return PathKind::File;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
}

bool pathExists(const QString &path)
{
    struct stat status = {};
    return ::lstat(encodeFileName(path).constData(), &status) == 0;
}

QString canonicalPath(const QString &path)
{
    // realpath writes the resolved bytes into a PATH_MAX buffer, and they are decoded back with
    // the same codec. Any failure gives empty text.
    char resolved[PATH_MAX];
    if (::realpath(encodeFileName(path).constData(), resolved) == nullptr)
        return {};
    return decodeFileName(QByteArray(resolved));
}
