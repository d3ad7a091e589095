// The import's reading in a child process: a good picture comes back as the very page the reading in this
// process makes; a 7000 x 7000 JPEG is refused in too little memory, not aborted, and taken in enough.
#include "import/limited_line_art.h"

#include <gtest/gtest.h>

#include "page/load_pages.h"
#include "tests/support/address_space.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/line_art_pictures.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using line_art_pictures::Draw;

constexpr size_t kMb = size_t{1} << 20;

TEST(LimitedLineArt, AGoodPictureGivesTheSamePageAsReadingItHere) {
    ScratchFolder folder;
    ASSERT_TRUE(WriteJpeg("scan.jpg", Draw(900, 640, {{450, 320, 250, 1}, {450, 320, 100, 1}}, true, 230, 40, 6)));
    const LimitedLineArt limited = ReadLineArtWithinLimits("scan.jpg");
    ASSERT_EQ(limited.end, platform::WorkEnd::Done);
    EXPECT_EQ(limited.read.problem, platform::PictureProblem::None);
    EXPECT_EQ(limited.read.fileWidth, 900);
    EXPECT_EQ(limited.read.fileHeight, 640);

    const platform::PictureRead here =
        platform::ReadPicture("scan.jpg", kPageWidth - 2 * kFrameWidth, kPageHeight - 2 * kFrameWidth);
    const LineArt art = MakeLineArt(here.picture);
    EXPECT_EQ(art.problem, LineArtProblem::None);
    EXPECT_EQ(limited.art.problem, art.problem);
    EXPECT_EQ(limited.art.indices, art.indices);
    EXPECT_EQ(limited.art.report.regions, art.report.regions);
    EXPECT_EQ(limited.art.report.pixelsThickened, art.report.pixelsThickened);
    EXPECT_GT(art.report.pixelsThickened, 0) << "the thin lines are thickened, so the report says something";

    // A refusal by the reader crosses over with its words.
    page_file_bytes::WriteBytes("words.png", {'n', 'o'});
    const LimitedLineArt words = ReadLineArtWithinLimits("words.png");
    EXPECT_EQ(words.end, platform::WorkEnd::Done);
    EXPECT_EQ(words.read.problem, platform::PictureProblem::NotAPicture);
}

TEST(LimitedLineArt, ALargeJpegInTooLittleMemoryIsRefused) {
    if (platform::LimitsInForce(kPictureLimits).memoryBytes == 0) GTEST_SKIP() << "a sanitizer build";
    ScratchFolder folder;
    ASSERT_TRUE(WriteJpeg("large.jpg", Draw(7000, 7000, {{3500, 3500, 3000, 40}, {3500, 3500, 1200, 40}})));
    // Counted from this process's own size, which the program's is not.
    platform::WorkLimits tight = kPictureLimits;
    tight.memoryBytes = AddressSpaceNow() + 200 * kMb;
    const LimitedLineArt refused = ReadLineArtWithinLimits("large.jpg", tight);
    EXPECT_EQ(refused.end, platform::WorkEnd::Failed);
    EXPECT_EQ(refused.limits.memoryBytes, tight.memoryBytes);

    platform::WorkLimits ample = kPictureLimits;
    ample.memoryBytes += AddressSpaceNow();
    const LimitedLineArt taken = ReadLineArtWithinLimits("large.jpg", ample);
    ASSERT_EQ(taken.end, platform::WorkEnd::Done);
    EXPECT_EQ(taken.read.fileWidth, 7000);
    EXPECT_EQ(taken.art.problem, LineArtProblem::None);
    EXPECT_EQ(taken.art.report.regions, 3);
}

}  // namespace
