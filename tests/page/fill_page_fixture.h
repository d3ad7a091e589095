// The running program on the coloring screen with a page made by the test:
// presses on the page, the page bytes, the refreshes and the sounds played.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/resources.h"
#include "platform/sound/backends/headless/recorded_sounds.h"
#include "platform/sound/wave_clip.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"

// Palette index of page point (x, y), y counted from the top.
using PagePainter = std::function<uint8_t(int x, int y)>;

class PageAnimationTest : public RunningProgram {
protected:

    struct Sound {
        int id;  // 0 for a stop
        bool looped;
        bool operator==(const Sound&) const = default;
    };

    static uint8_t Blank(int, int) { return 225; }

    // Two outlined boxes of blank paper on blank paper: (10, 10)-(60, 40)
    // and (100, 100)-(150, 150).
    static uint8_t TwoBoxes(int x, int y) {
        const bool first = x >= 10 && x <= 60 && y >= 10 && y <= 40;
        const bool second = x >= 100 && x <= 150 && y >= 100 && y <= 150;
        const bool edge = (first && (x == 10 || x == 60 || y == 10 || y == 40)) ||
                          (second && (x == 100 || x == 150 || y == 100 || y == 150));
        return edge ? 0 : 225;
    }

    // Starts the program on page 0 as `painter` draws it.
    void StartOn(const PagePainter& painter, uint16_t blankFlag = 0) {
        std::filesystem::remove_all("SaveTW17");
        std::filesystem::create_directory("SaveTW17");
        page_file_bytes::Bytes pixels(page_file_bytes::kPixels);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) pixels[Offset(x, y)] = painter(x, y);
        ASSERT_TRUE(page_file_bytes::WriteBytes(
            platform::NativePath(pageFileNames[0]),
            page_file_bytes::EightBitPage(pixels, page_file_bytes::OwnColourTable(), blankFlag)));
        Start();
        EnterColoring();
        platform::headless::TheRecordedSounds().Clear();
    }

    static size_t Offset(int x, int y) { return static_cast<size_t>(kPageWidth) * (kPageHeight - 1 - y) + x; }
    static uint8_t PixelAt(int x, int y) { return GetLoadPages().m_lpDib[Offset(x, y)]; }

    // Presents of the screen while `action` runs: the page refreshes.
    static int PresentsDuring(const std::function<void()>& action) {
        const int before = Screen().PresentCount();
        action();
        return Screen().PresentCount() - before;
    }

    void PressPage(int x, int y) {
        Screen().Click(x + kPageOrigin, y + kPageOrigin);
        Idle();
    }

    // The sounds started and stopped since the page was shown, by WAVE id.
    static std::vector<Sound> SoundsPlayed() {
        std::vector<Sound> sounds;
        for (const auto& event : platform::headless::TheRecordedSounds().Events())
            sounds.push_back(Sound{IdOf(event.samples), event.looped});
        return sounds;
    }

    static bool IsFillStart(const Sound& sound) { return sound.id >= 1 && sound.id <= 34 && !sound.looped; }

private:
    static int IdOf(const uint8_t* samples) {
        if (!samples) return 0;
        for (int id = 1; id <= 38; ++id) {
            HGLOBAL image = LoadResource(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(id), "WAVE"));
            platform::sound::WaveClip clip;
            if (platform::sound::ReadWaveClip(static_cast<const uint8_t*>(LockResource(image)), clip) &&
                clip.samples == samples)
                return id;
        }
        return -1;
    }
};
