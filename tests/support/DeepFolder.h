#pragma once

#include <string>
#include <vector>

namespace fixture {

// A chain of nested folders under root whose full path is longer than the
// system takes (4096 bytes), made and removed step by step through folder
// descriptors, which no path length limits.
class DeepFolder {
public:
    explicit DeepFolder(const std::string &root, int levels = 20);
    ~DeepFolder();
    DeepFolder(const DeepFolder &) = delete;
    DeepFolder &operator=(const DeepFolder &) = delete;

    bool ok() const { return m_ok; }
    // The name of each level (250 bytes).
    static std::string levelName(int level);

private:
    std::vector<int> m_folders; // descriptors: root, then each level but the last
    bool m_ok = true;
};

} // namespace fixture
