// Message boxes: a modal window of our own with the text in a real font and
// OK (and Cancel) buttons; Enter answers OK, Escape Cancel.
#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/gdi/text_drawing.h"
#include "platform/gdi/text_rasterizer.h"
#include "platform/kernel/translation.h"
#include "platform/ui/built_in_classes.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Runs a message box as a nested message loop inside MessageBoxA, which returns only once an
// answer is given, the box is gone or the program quits. The box's state is a BoxData on
// MessageBoxA's stack, reached through the window's userData, so it is valid only during that
// call. Buttons, keys and the close all end in Finish, which sets the result and the done flag
// that the loop watches.
constexpr const char* kClassName = "#messagebox";
constexpr int kTextHeight = 20;
constexpr int kCaptionHeight = 32;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 36;
constexpr int kMargin = 24;

struct BoxData {
    std::string text;
    int result = 0;
    bool done = false;
    bool hasCancel = false;
};

// Null until MessageBoxA has stored the pointer, which it can do only after CreateWindowExA has
// returned; messages sent during creation find no data.
BoxData* DataOf(HWND w) { return reinterpret_cast<BoxData*>(w->userData); }

// Splits at newlines and keeps empty lines: "a\n\nb" gives three. Empty text still gives one empty
// line, so the box has room for a line of text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

void Finish(HWND w, int result) {
    BoxData* data = DataOf(w);
    // The first answer counts; later ones are ignored while the loop winds up. The window is not
    // destroyed here, since MessageBoxA does that after its loop.
    if (!data || data->done) return;
    data->result = result;
    data->done = true;
}

void Paint(HWND w) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    RECT r;
    GetClientRect(w, &r);
    gdi::FillSolidRect(dc, r, RGB(250, 250, 255));
    gdi::FillSolidRect(dc, RECT{0, 0, r.right, kCaptionHeight}, RGB(60, 90, 170));
    gdi::FrameRect(dc, r, RGB(40, 60, 120), 2);
    auto& text = CurrentTextRasterizer();
    TextMask caption = text.Render("sans", kTextHeight, true, w->title);
    gdi::DrawTextMask(dc, kMargin / 2, (kCaptionHeight - caption.height) / 2, caption, RGB(255, 255, 255));
    int y = kCaptionHeight + kMargin;
    for (const std::string& line : Lines(DataOf(w)->text)) {
        TextMask mask = text.Render("sans", kTextHeight, false, line);
        gdi::DrawTextMask(dc, kMargin, y, mask, RGB(20, 20, 30));
        // This step must match the line height that MessageBoxA uses for the box's height, or long
        // texts run into the buttons.
        y += kTextHeight + 6;
    }
    EndPaint(w, &ps);
}

LRESULT BoxProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(w); return 0;
        // The low word is the id of the button pressed. The buttons are created with IDOK and
        // IDCANCEL as their ids, so it serves as the result unchanged.
        case WM_COMMAND: Finish(w, LOWORD(wParam)); return 0;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN) Finish(w, IDOK);
            // Without a Cancel button, Escape and the close answer OK, the one answer the caller
            // offered.
            if (wParam == VK_ESCAPE) Finish(w, DataOf(w)->hasCancel ? IDCANCEL : IDOK);
            return 0;
        case WM_CLOSE: Finish(w, DataOf(w)->hasCancel ? IDCANCEL : IDOK); return 0;
        default: return DefWindowProcA(w, message, wParam, lParam);
    }
}

int TextWidth(const std::string& s, bool bold) {
    return CurrentTextRasterizer().Render("sans", kTextHeight, bold, s).width;
}

}  // namespace

void RegisterMessageBoxClass() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = BoxProc;
    wc.lpszClassName = kClassName;
    RegisterClassExA(&wc);
}

std::string MessageBoxText(HWND box) {
    // The class is checked first because another window's userData need not point to a BoxData.
    if (!IsLive(box) || box->className != kClassName) return {};
    return DataOf(box)->text;
}

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    BoxData data;
    data.text = text ? text : "";
    data.hasCancel = (type & 0xF) == MB_OKCANCEL;
    std::string title = caption ? caption : Translated("Error");

    int width = std::max(TextWidth(title, true) + kMargin, 2 * kButtonWidth + 3 * kMargin);
    auto lines = Lines(data.text);
    for (const auto& line : lines) width = std::max(width, TextWidth(line, false) + 2 * kMargin);
    width = std::min(width, kScreenWidth - 40);
    int height = kCaptionHeight + kMargin + static_cast<int>(lines.size()) * (kTextHeight + 6) + kMargin +
                 kButtonHeight + kMargin;
    int x = (kScreenWidth - width) / 2;
    int y = (kScreenHeight - height) / 2;

    HWND box = CreateWindowExA(0, kClassName, title.c_str(), WS_POPUP, x, y, width, height,
                               IsLive(owner) ? owner : nullptr, nullptr, nullptr, nullptr);
    if (!box) return 0;
    box->userData = reinterpret_cast<intptr_t>(&data);
    int buttonY = height - kMargin - kButtonHeight;
    if (data.hasCancel) {
        int left = width / 2 - kButtonWidth - kMargin / 2;
        CreateWindowExA(0, "button", Translated("OK"), WS_CHILD | WS_VISIBLE, left, buttonY, kButtonWidth, kButtonHeight, box,
                        reinterpret_cast<void*>(intptr_t{IDOK}), nullptr, nullptr);
        CreateWindowExA(0, "button", Translated("Cancel"), WS_CHILD | WS_VISIBLE, width / 2 + kMargin / 2, buttonY, kButtonWidth,
                        kButtonHeight, box, reinterpret_cast<void*>(intptr_t{IDCANCEL}), nullptr, nullptr);
    } else {
        CreateWindowExA(0, "button", Translated("OK"), WS_CHILD | WS_VISIBLE, (width - kButtonWidth) / 2, buttonY, kButtonWidth,
                        kButtonHeight, box, reinterpret_cast<void*>(intptr_t{IDOK}), nullptr, nullptr);
    }

    // The box is modal: the windows behind it take no input while it is up.
    std::vector<HWND> disabled;
    for (Window* w : Tree().TopLevel())
        if (w != box && w->enabled && (w == owner || (type & MB_TASKMODAL) || !owner)) disabled.push_back(w);
    for (HWND w : disabled) EnableWindow(w, FALSE);
    HWND focusBefore = GetFocus();
    ShowWindow(box, SW_SHOW);
    SetFocus(box);

    bool quit = false;
    int quitCode = 0;
    MSG msg;
    while (!data.done) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            quit = true;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (!IsLive(box)) break;
    }

    for (HWND w : disabled)
        if (IsLive(w)) EnableWindow(w, TRUE);
    if (IsLive(box)) DestroyWindow(box);
    if (IsLive(focusBefore)) SetFocus(focusBefore);
    if (quit) PostQuitMessage(quitCode);
    return data.done ? data.result : IDCANCEL;
}

BOOL MessageBeep(UINT) {
    CurrentScreen().Beep();
    return TRUE;
}
