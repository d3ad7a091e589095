// The coloring screen's frame, built in a scratch bitmap from the two border
// bitmaps and copied to the target whole.
#include "screen/drawbrdr.h"

#include "diag/assertion.h"
#include "screen/screen_geometry.h"

HBITMAP hbmTopBottomBorder = nullptr;
HBITMAP hbmLeftRightBorder = nullptr;

namespace {

constexpr int kInnerWidth = kScreenWidth - 2 * kBorderSize;    // 844
constexpr int kInnerHeight = kScreenHeight - 2 * kBorderSize;  // 588

}  // namespace

void DrawBorders(HDC target) {
    HDC hdcScratch = CreateCompatibleDC(target);
    HDC hdcSource = CreateCompatibleDC(target);
    HBITMAP HBMSave = CreateCompatibleBitmap(target, kScreenWidth, kScreenHeight);
    SelectObject(hdcScratch, HBMSave);

    // The top strip lies above the bottom strip in their bitmap.
    SelectObject(hdcSource, hbmTopBottomBorder);
    BitBlt(hdcScratch, 0, 0, kScreenWidth, kBorderSize, hdcSource, 0, 0, SRCCOPY);
    BitBlt(hdcScratch, 0, kScreenHeight - kBorderSize, kScreenWidth, kBorderSize, hdcSource, 0, kBorderSize,
           SRCCOPY);

    // The left strip lies beside the right strip in theirs.
    SelectObject(hdcSource, hbmLeftRightBorder);
    BitBlt(hdcScratch, 0, kBorderSize, kBorderSize, kInnerHeight, hdcSource, 0, 0, SRCCOPY);
    BitBlt(hdcScratch, kBorderSize + kInnerWidth, kBorderSize, kBorderSize, kInnerHeight, hdcSource, kBorderSize, 0,
           SRCCOPY);

    BitBlt(target, 0, 0, kScreenWidth, kScreenHeight, hdcScratch, 0, 0, SRCCOPY);

    DeleteDC(hdcScratch);
    DeleteDC(hdcSource);
    if (!DeleteObject(HBMSave)) ReportAssertion("DeleteObject ( HBMSave )", "Drawbrdr", __LINE__);
}
