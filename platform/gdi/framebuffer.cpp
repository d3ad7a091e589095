// Rectangle arithmetic shared by clipping and invalidation.
#include "platform/gdi/framebuffer.h"

namespace platform {

void SubtractRect(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    if (IsEmpty(a)) return;
    const RECT cut = Intersect(a, b);
    if (IsEmpty(cut)) {
        out.push_back(a);
        return;
    }
    // Full-width bands above and below the cut, then what is left and right
    // of it within its own rows.
    if (cut.top > a.top) out.push_back(RECT{a.left, a.top, a.right, cut.top});
    if (cut.bottom < a.bottom) out.push_back(RECT{a.left, cut.bottom, a.right, a.bottom});
    if (cut.left > a.left) out.push_back(RECT{a.left, cut.top, cut.left, cut.bottom});
    if (cut.right < a.right) out.push_back(RECT{cut.right, cut.top, a.right, cut.bottom});
}

}  // namespace platform
