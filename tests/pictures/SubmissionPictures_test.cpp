// A student's folder painted and paired with the reference's pixels, as
// --compare's pictures and class page show it: a small class of one
// folder per mistake, made from the built-in scene's own stage files and
// graded first, as the course mode does.
#include "core/files/StageFileNames.h"
#include "grading/ClassRun.h"
#include "pictures/SubmissionPictures.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace core;
using namespace grading;
using namespace pictures;

namespace fs = std::filesystem;

namespace {

// koncni.out with its first pixel's intensity, the line's last number,
// written as 0.
std::string WithFirstPixelDark(const std::string& text)
{
    const std::size_t lineEnd = text.find('\n');
    const std::size_t last = text.find_last_of("0123456789", lineEnd);
    const std::size_t start = text.find_last_of(" \t", last) + 1;
    return text.substr(0, start) + "0.000000" + text.substr(last + 1);
}

struct PictureCase {
    const char* name;
    std::function<void(const fs::path& folder)> change;
    PixelCounts spans;    // right, in a wrong pen, missing, extra
    bool outlineAllRight;
};

class SubmissionPicturesTest : public StageTest {};

TEST_F(SubmissionPicturesTest, EachFoldersPixelsArePairedWithTheReferences)
{
    StoreBuiltInInput();
    fs::create_directory("ref");
    fs::current_path("ref");
    RunBothCommands();
    fs::current_path("..");
    const std::int64_t pixels = g_spanCount;
    const PictureCase cases[] = {
        {"agreeing", [](const fs::path&) {}, {pixels, 0, 0, 0}, true},
        {"a pixel missing",
            [](const fs::path& folder) {
                const std::string text = ReadFileText(folder / "koncni.out");
                WriteText(folder / "koncni.out", text.substr(text.find('\n') + 1));
            },
            {pixels - 1, 0, 1, 0}, true},
        {"a pixel in the wrong pen",
            [](const fs::path& folder) {
                WriteText(folder / "koncni.out", WithFirstPixelDark(ReadFileText(folder / "koncni.out")));
            },
            {pixels - 1, 1, 0, 0}, true},
        {"the outline missing", [](const fs::path& folder) { fs::remove(folder / "Tintrax.out"); }, {pixels, 0, 0, 0},
            false},
    };
    std::vector<std::string> folders;
    for (const PictureCase& c : cases) {
        const fs::path folder = fs::path("class") / c.name;
        fs::create_directories(folder);
        for (const char* name : kStageFileNames)
            fs::copy_file(fs::path("ref") / name, folder / name);
        c.change(folder);
        folders.push_back(folder.string());
    }
    const ClassGrade grade = GradeClass(folders, GradingSetting{});
    ASSERT_NE(grade.folders[0].comparison.tracedOutline, nullptr);
    const ReferencePictures reference
        = MakeReferencePictures(kBuiltInInput, *grade.folders[0].comparison.tracedOutline, 800, 600);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PictureCase& c = cases[i];
        const FolderPictures pictures = PictureFolder(grade.folders[i], reference, true, true);
        EXPECT_EQ(pictures.spans.counts.right, c.spans.right) << c.name;
        EXPECT_EQ(pictures.spans.counts.wrongPen, c.spans.wrongPen) << c.name;
        EXPECT_EQ(pictures.spans.counts.missing, c.spans.missing) << c.name;
        EXPECT_EQ(pictures.spans.counts.extra, c.spans.extra) << c.name;
        ASSERT_TRUE(pictures.outline.has_value()) << c.name;
        EXPECT_EQ(pictures.outline->counts.AllRight(), c.outlineAllRight) << c.name;
        EXPECT_EQ(pictures.spans.picture.Width(), 800) << c.name;
    }
}

// The outline the comparison kept is the one Tintrax.out lists, point for
// point in tracing order, though the outline table is sorted by then.
TEST_F(SubmissionPicturesTest, TheKeptOutlineIsTintraxOutInTracingOrder)
{
    StoreBuiltInInput();
    RunBothCommands();
    const ClassGrade grade = GradeClass({"."}, GradingSetting{});
    ASSERT_NE(grade.folders[0].comparison.tracedOutline, nullptr);
    const StagePoints file = ReadOutlinePoints(kOutlineFileName, INT64_MAX);
    const std::vector<ScanPoint>& kept = *grade.folders[0].comparison.tracedOutline;
    ASSERT_EQ(kept.size(), file.points.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].x, file.points[i].x) << i;
        EXPECT_EQ(kept[i].y, file.points[i].y) << i;
    }
}

}  // namespace
