// The page command run on a scratch folder of six coloured pages, with its output caught, for the tests of
// importing, restoring, naming and keeping pages.
#pragma once

#include "import/page_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "import/page_backups.h"
#include "import/page_slot.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/palette.h"
#include "platform/image/image.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/shown_file.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/line_art_pictures.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/page_regions.h"
#include "tests/support/scratch_folder.h"

namespace page_command_fixture {

using namespace page_file_bytes;
using line_art_pictures::Draw;
using line_art_pictures::Plain;

inline std::string FileOf(int page) { return platform::NativePath(pageFileNames[page]); }

// The bytes of the page's newest backup; empty when it has none.
inline Bytes NewestBackup(int page) {
    const std::vector<std::string> backups = BackupPaths(pageFileNames[page]);
    return backups.empty() ? Bytes() : ReadBytes(platform::NativePath(backups.back().c_str()));
}

// A grey picture as an 8-bit palette PNG whose palette is the grey ramp.
inline void WritePng(const std::string& path, const platform::RgbaPicture& picture) {
    std::vector<uint8_t> greys(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < greys.size(); ++i) greys[i] = picture.rgba[i * 4];
    platform::PngColour ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    ASSERT_TRUE(WriteBytes(path, platform::EncodeIndexedPng(picture.width, picture.height, greys.data(), ramp)));
}

inline std::string ReadAll(FILE* file) {
    std::rewind(file);
    std::string text;
    char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, got);
    return text;
}

class PageCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("SaveTW17");
        for (int page = 0; page < kPageCount; ++page)
            ASSERT_TRUE(WriteBytes(FileOf(page),
                                   EightBitPage(Bytes(kPixels, static_cast<uint8_t>(page + 1)), OwnColourTable())));
    }
    void TearDown() override { unsetenv("TINTWELL17_DATA_DIR"); }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "tintwell17");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        const int code = RunPageCommand(static_cast<int>(argv.size()), argv.data(), out, err);
        m_out = ReadAll(out);
        m_err = ReadAll(err);
        std::fclose(out);
        std::fclose(err);
        return code;
    }

    // Root may write any file, so where the test runs as root the command runs as another user; what it says
    // on stderr comes back through a pipe.
    int RunAsOrdinaryUser(std::vector<std::string> args) {
        if (geteuid() != 0) return Run(std::move(args));
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
            const int code = dropped ? Run(std::move(args)) : 99;
            const ssize_t written = write(pipeEnds[1], m_err.data(), m_err.size());
            _exit(written == static_cast<ssize_t>(m_err.size()) ? code : 98);
        }
        close(pipeEnds[1]);
        m_err.clear();
        char buffer[512];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) m_err.append(buffer, n);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<Bytes> Pages() const {
        std::vector<Bytes> pages;
        for (int page = 0; page < kPageCount; ++page) pages.push_back(ReadBytes(FileOf(page)));
        return pages;
    }

    static std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("SaveTW17"))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder m_folder;
    std::string m_out, m_err;
};


}  // namespace page_command_fixture
