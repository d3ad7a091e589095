// Shows a message box on the real screen, for looking at how boxes appear:
//   tw_message_box_demo "text" "caption"
#include "platform/display/backends/sdl/install.h"
#include "platform/ui/ui.h"

namespace {

LRESULT BlankProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    platform::sdl::InstallBackends();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = BlankProc;
    wc.lpszClassName = "demo";
    RegisterClassExA(&wc);
    HWND window = CreateWindowExA(0, "demo", "Tintwell 17", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr,
                                  nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    int answer = MessageBoxA(window, argc > 1 ? argv[1] : "Could not start timer.", argc > 2 ? argv[2] : "Start Up",
                             MB_ICONWARNING | MB_OKCANCEL);
    DestroyWindow(window);
    return answer == IDOK ? 0 : 2;
}
