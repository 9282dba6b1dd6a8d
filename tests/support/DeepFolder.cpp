/*
 * Builds a chain of folders one level at a time with mkdirat and openat from the descriptor of the
 * level above. It keeps each parent descriptor so that the destructor can remove the chain from
 * the deepest level up, since only an empty folder can be removed.
 */
#include "DeepFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixture {

std::string DeepFolder::levelName(int level)
{
    return std::string(249, 'd') + static_cast<char>('a' + level % 26);
}

DeepFolder::DeepFolder(const std::string &root, int levels)
{
    int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; folder >= 0 && level < levels; ++level) {
        m_folders.push_back(folder);
        const std::string name = levelName(level);
        if (::mkdirat(folder, name.c_str(), 0700) != 0) {
            m_ok = false;
            return;
        }
        // The last level is never opened. On success, m_folders therefore holds root plus levels -
        // 1 descriptors, levels in all, which is the size the check below expects; if root cannot
        // be opened, the vector stays empty and m_ok turns false.
        folder = level + 1 < levels ? ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    }
    m_ok = m_ok && !m_folders.empty() && static_cast<int>(m_folders.size()) == levels;
}

DeepFolder::~DeepFolder()
{
    for (int level = static_cast<int>(m_folders.size()) - 1; level >= 0; --level) {
        ::unlinkat(m_folders[level], levelName(level).c_str(), AT_REMOVEDIR);
        ::close(m_folders[level]);
    }
}

} // namespace fixture
