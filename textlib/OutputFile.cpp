#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace nvpdf {
namespace {

// Attempts at a free temporary name before giving up; a clash needs another
// writer that picked the same random name at the same moment.
constexpr int kNameAttempts = 64;

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short name of its own, whatever the length of the final name, so a
// name at the file system's limit still gets its temporary file.
std::string temporaryNameIn(const std::string &folder, std::mt19937_64 &random)
{
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    return folder + "/.nvpdf-" + suffix + ".part";
}

std::string describe(const std::string &what, const std::string &path, int error)
{
    return what + " '" + path + "': " + std::strerror(error);
}

// A regular file or a link (the link is replaced, not followed) may stand at
// the final name; anything else is refused, so the conversion can neither
// block on a pipe nor write into a device.
bool finalNameAcceptable(const std::string &finalPath, ReplaceMode mode, OutputFailure *failure)
{
    struct stat info {};
    if (lstat(finalPath.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return true;
        failure->reason = describe("Cannot check the output file", finalPath, errno);
        return false;
    }
    if (mode == ReplaceMode::Never) {
        failure->reason = "The output file '" + finalPath + "' exists";
        failure->nameTaken = true;
        return false;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        failure->reason = "The output '" + finalPath + "' is not a regular file";
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<OutputFile> OutputFile::create(const std::string &finalPath, ReplaceMode mode,
                                               OutputFailure *failure)
{
    if (finalPath.empty() || finalPath.back() == '/') {
        failure->reason = "No output file name given";
        return nullptr;
    }
    if (!finalNameAcceptable(finalPath, mode, failure))
        return nullptr;
    const std::string folder = folderOf(finalPath);
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string temporaryPath = temporaryNameIn(folder, random);
        // 0666: the umask decides the mode, as for any file the user creates.
        const int descriptor = ::open(temporaryPath.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return std::unique_ptr<OutputFile>(new OutputFile(finalPath, std::move(temporaryPath), descriptor, mode));
        if (errno != EEXIST) {
            failure->reason = describe("Cannot create a file in the output folder", folder, errno);
            return nullptr;
        }
    }
    failure->reason = "Cannot find a free temporary name in '" + folder + "'";
    return nullptr;
}

OutputFile::OutputFile(std::string finalPath, std::string temporaryPath, int descriptor, ReplaceMode mode)
    : m_finalPath(std::move(finalPath)), m_temporaryPath(std::move(temporaryPath)), m_descriptor(descriptor),
      m_mode(mode)
{
}

OutputFile::~OutputFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (!m_committed)
        ::unlink(m_temporaryPath.c_str());
}

int OutputFile::takeDescriptor()
{
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    return descriptor;
}

bool OutputFile::commit(OutputFailure *failure)
{
    m_committed = moveIntoPlace(failure);
    return m_committed;
}

bool OutputFile::moveIntoPlace(OutputFailure *failure)
{
    const char *from = m_temporaryPath.c_str();
    const char *to = m_finalPath.c_str();
    if (m_mode == ReplaceMode::Existing) {
        if (::rename(from, to) == 0)
            return true;
        failure->reason = describe("Cannot put the output file in place at", m_finalPath, errno);
        return false;
    }
    // Never replace: the name is claimed atomically, so a file that appeared
    // there during the conversion stays. File systems without the no-replace
    // rename get a hard link instead.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {
        if (::link(from, to) == 0) {
            ::unlink(from);
            return true;
        }
    }
    failure->nameTaken = errno == EEXIST;
    failure->reason = failure->nameTaken ? "The output file '" + m_finalPath + "' exists"
                                         : describe("Cannot put the output file in place at", m_finalPath, errno);
    return false;
}

} // namespace nvpdf
