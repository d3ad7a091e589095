// A fresh temporary folder that a test works in; removed when it ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class ScratchFolder {
public:
    // Made with mode 0700 and entered; the previous current folder is kept.
    ScratchFolder() : m_previous(std::filesystem::current_path()) {
        char pattern[] = "/tmp/tw-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        m_path = pattern;
        std::filesystem::current_path(m_path);
    }
    ~ScratchFolder() { Remove(); }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

    // For a process that ends without running destructors.
    void Remove() {
        if (m_path.empty()) return;
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
        m_path.clear();
    }

private:
    std::filesystem::path m_previous;
    std::string m_path;
};
