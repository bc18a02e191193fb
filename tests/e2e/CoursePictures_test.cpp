// The course's pictures, run as the program: --draw paints a folder's
// files as the render mode paints its own picture, --diff-png marks where
// a student's pixels differ, --report writes the class page and
// --feedback-dir a page for each student; none of them writes into a
// student's folder.
#include "tests/support/DecodedPng.h"
#include "tests/support/DirectorySnapshot.h"
#include "tests/support/FileText.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Draws, compares and reports on folders of stage files, then decodes the PNG files and searches
// the pages that come out. The fixture renders one reference folder, and a test copies it, shifts
// a row, renames or links a file and runs the program on the result. Tests that hold pixels
// against the reference repeat its colour and size, because the stage files alone do not fix the
// picture. A point listed at (x, y) is painted at pixel (x + 1, y + 1), which the expected rows
// and pixels below rely on. Snapshots of the students' folders show that they stay as they were.
constexpr std::uint32_t kMissing = 0xFFCC79A7u;  // the legend's reddish purple
constexpr std::uint32_t kRight = 0xFF56B4E9u;    // the legend's sky blue
constexpr std::uint32_t kExtra = 0xFF000000u;    // the legend's black

// Pictures and pages named by a plain file name land in TestDirectory() with --draw and --compare,
// but in the output folder with --render.
ProgramRun RunHere(const QStringList& arguments)
{
    return RunProgram(arguments, TestDirectory());
}

DecodedPng PictureAt(const fs::path& path)
{
    const std::string bytes = ReadFileText(path);
    const std::optional<DecodedPng> picture = DecodePng(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(picture.has_value()) << path;
    // A file that does not decode is reported with its path, and the caller gets a default picture
    // instead of reading an empty optional. The function returns a value, so it cannot use a fatal
    // assertion to stop the test.
    return picture.value_or(DecodedPng{});
}

// koncni.out with every pixel of row `row` listed one row lower.
std::string RowShifted(const std::string& spans, int row)
{
    // Each line must hold four fields. The pixel's number is kept, so the lines stay in their
    // order and only y moves: with row 249, "7 160 249 0.5" becomes 7, 160, 250 and 0.5 separated
    // by tabs.
    std::istringstream lines(spans);
    std::string shifted;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        long number = 0, x = 0, y = 0;
        // Kept as text, so the digits come out exactly as they were read; going through a number
        // could print them differently and add a second difference.
        std::string intensity;
        fields >> number >> x >> y >> intensity;
        shifted += std::to_string(number) + "\t" + std::to_string(x) + "\t" + std::to_string(y == row ? y + 1 : y)
            + "\t" + intensity + "\n";
    }
    return shifted;
}

class CoursePictures : public testing::Test {
protected:
    CoursePictures()
    {
        // Both pictures are given by plain names and so are written into the folder reference,
        // next to the stage files. Tests read them there as what --draw should reproduce.
        const ProgramRun render = RunHere({"--render", "--colour", "90,60,30", "--size", "640x400", "--output-dir",
            "reference", "--png", "rendered.png", "--outline-png", "outline.png"});
        EXPECT_EQ(render.status, 0) << render.err.toStdString();
    }
};

TEST_F(CoursePictures, DrawPaintsTheReferenceFolderAsTheRenderModePaintsIt)
{
    // No output folder is given, so the drawn pictures land beside the reference folder and cannot
    // replace the rendered ones they are compared with.
    const ProgramRun draw = RunHere({"--draw", "reference", "--colour", "90,60,30", "--size", "640x400", "--png",
        "drawn.png", "--outline-png", "drawn-outline.png"});
    ASSERT_EQ(draw.status, 0) << draw.err.toStdString();
    EXPECT_NE(draw.out.toStdString().find("koncni.out: 22,499 lines, 22,499 points painted on 640x400 pixels"),
        std::string::npos) << draw.out.toStdString();
    const DecodedPng drawn = PictureAt(TestDirectory() / "drawn.png");
    const DecodedPng rendered = PictureAt(TestDirectory() / "reference" / "rendered.png");
    EXPECT_EQ(drawn.width, 640);
    EXPECT_EQ(drawn.height, 400);
    EXPECT_TRUE(drawn.pixels == rendered.pixels) << "the drawn picture differs from the rendered one";
    // The render's outline picture also holds the window's texts, which
    // are no stage file's: every outline pixel drawn is black there too.
    const DecodedPng outline = PictureAt(TestDirectory() / "drawn-outline.png");
    const DecodedPng renderedOutline = PictureAt(TestDirectory() / "reference" / "outline.png");
    int black = 0;
    // The check goes one way only: a pixel black in the drawn outline must be black in the
    // rendered one, while extra black there is allowed for the texts. One index serves both
    // pictures, which are both meant to be 640 pixels wide.
    for (std::size_t i = 0; i < outline.pixels.size(); ++i) {
        if (outline.pixels[i] == 0xFF000000u) {
            ++black;
            EXPECT_EQ(renderedOutline.pixels[i], 0xFF000000u) << "pixel " << i;
        }
    }
    // Without a lower bound an outline picture with nothing on it would pass the loop above, as no
    // pixel would be looked at.
    EXPECT_GT(black, 290);
}

TEST_F(CoursePictures, DrawTellsLinesThatAreNoPointAndPointsOutsideTheClientArea)
{
    fs::create_directory(TestDirectory() / "bob");
    // One line for each outcome: a point inside, a line that is no point, a point with x 900
    // beyond the 800 pixels of the default width, and (-1, -1), which is still inside because
    // painting adds 1 to both coordinates.
    WriteText(TestDirectory() / "bob" / "koncni.out", "1 10 10 0.5\nrubbish\n2 900 10 0.5\n3 -1 -1 0.5\n");
    const ProgramRun draw = RunHere({"--draw", "bob", "--png", "bob.png"});
    // Lines that cannot be painted are told but do not fail the run; only a missing koncni.out
    // does, further down.
    EXPECT_EQ(draw.status, 0) << draw.err.toStdString();
    const std::string out = draw.out.toStdString();
    EXPECT_NE(out.find("koncni.out: 1 line is no point and not painted; the first is bob/koncni.out:2:"),
        std::string::npos) << out;
    EXPECT_NE(out.find("koncni.out: 1 point lies outside the client area and is not painted"), std::string::npos)
        << out;
    const DecodedPng picture = PictureAt(TestDirectory() / "bob.png");
    EXPECT_EQ(picture.width, 800);
    // The point (10, 10) is painted one pixel further right and down. Intensity 0.5 gives the grey
    // 0x7F in each channel, 127, which is 0.5 x 255 = 127.5 cut to a whole number.
    EXPECT_EQ(picture.At(11, 11), 0xFF7F7F7Fu);
    EXPECT_EQ(picture.At(0, 0), 0xFF7F7F7Fu) << "(-1, -1) is painted at pixel (0, 0)";

    const ProgramRun missing = RunHere({"--draw", "reference", "--png", "x.png", "--outline-png", "y.png"});
    EXPECT_EQ(missing.status, 0);
    // With koncni.out gone there is nothing to paint, so the run must end with status 1 and must
    // not leave a picture, not even a blank one.
    fs::remove(TestDirectory() / "bob" / "koncni.out");
    const ProgramRun none = RunHere({"--draw", "bob", "--png", "none.png"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.toStdString().find("is missing"), std::string::npos) << none.err.toStdString();
    EXPECT_FALSE(fs::exists(TestDirectory() / "none.png"));
}

struct DrawnFolderCase {
    const char* name;
    const char* foundAs;  // where koncni.out lies in the folder
    const char* told;     // the path the output names
};

// --draw finds a student's files as --compare does: a folder --compare
// grades "agrees" is painted, whatever case, extension or folder its files
// are in.
TEST_F(CoursePictures, DrawFindsTheFilesWhereCompareFindsThem)
{
    const DrawnFolderCase cases[] = {
        {"OtherCase", "Koncni.out", "other-case/Koncni.out"},
        {"OneFolderDeeper", "naloga/koncni.out", "one-folder-deeper/naloga/koncni.out"},
        {"TwoFoldersDeeper", "a/b/koncni.out", "two-folders-deeper/a/b/koncni.out"},
        {"OtherExtension", "koncni.txt", "other-extension/koncni.txt"},
    };
    const std::string spans = ReadFileText(TestDirectory() / "reference" / "koncni.out");
    for (const DrawnFolderCase& drawn : cases) {
        // The student's folder is the part of the told path before its first slash:
        // "two-folders-deeper/a/b/koncni.out" gives "two-folders-deeper".
        const std::string folder = std::string(drawn.told).substr(0, std::string(drawn.told).find('/'));
        // The parent of the file is made, not just the student's folder, because foundAs may hold
        // folders of its own, such as "a/b".
        fs::create_directories((TestDirectory() / folder / drawn.foundAs).parent_path());
        WriteText(TestDirectory() / folder / drawn.foundAs, spans);
        WriteText(TestDirectory() / folder / fs::path(drawn.foundAs).parent_path() / "Tintrax.out", "");
        const ProgramRun draw = RunHere({"--draw", QString::fromStdString(folder), "--colour", "90,60,30", "--size",
            "640x400", "--png", QString::fromStdString(folder + ".png")});
        ASSERT_EQ(draw.status, 0) << drawn.name << "\n" << draw.err.toStdString();
        EXPECT_NE(draw.out.toStdString().find("koncni.out: 22,499 lines, 22,499 points painted"), std::string::npos)
            << drawn.name << "\n" << draw.out.toStdString();
        // Equal pixels show that the file was not just found but read in full, wherever it lay.
        EXPECT_TRUE(PictureAt(TestDirectory() / (folder + ".png")).pixels
            == PictureAt(TestDirectory() / "reference" / "rendered.png").pixels)
            << drawn.name;
    }
    // A link inside the folder is not followed, as --compare does not.
    fs::create_directory(TestDirectory() / "linked");
    // The target is resolved from the folder that holds the link, so "../reference" leads to the
    // real reference folder with a good koncni.out in it. The run can therefore fail only because
    // the link is not followed.
    fs::create_directory_symlink("../reference", TestDirectory() / "linked" / "naloga");
    const ProgramRun linked = RunHere({"--draw", "linked", "--png", "linked.png"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_NE(linked.err.toStdString().find("linked/koncni.out\" is missing"), std::string::npos)
        << linked.err.toStdString();
}

TEST_F(CoursePictures, ARowShiftedIsExactlyThatRowMarkedAndNothingIsWrittenIntoTheFolder)
{
    const fs::path spans = TestDirectory() / "reference" / "koncni.out";
    WriteText(spans, RowShifted(ReadFileText(spans), 249));  // the triangle's last row, one row too low
    // Taken after the row is shifted, so the snapshot holds the student's wrong file and shows
    // only what --compare itself does to the folder.
    const DirectorySnapshot before = SnapshotOf(TestDirectory() / "reference");
    const ProgramRun run = RunHere({"--compare", "reference", "--colour", "90,60,30", "--size", "640x400",
        "--diff-png", "diff.png"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    EXPECT_EQ(SnapshotOf(TestDirectory() / "reference"), before);
    const DecodedPng diff = PictureAt(TestDirectory() / "diff.png");
    ASSERT_EQ(diff.width, 640);
    // Pixel row 250 (table row 249) is left, pixel row 251 is painted instead.
    int missing = 0;
    int extra = 0;
    for (int y = 0; y < diff.height; ++y) {
        for (int x = 0; x < diff.width; ++x) {
            const std::uint32_t colour = diff.At(x, y);
            // Right pixels and the white background are passed over, so what is left is exactly
            // what the comparison marked.
            if (colour == kRight || colour == 0xFFFFFFFFu)
                continue;
            EXPECT_EQ(colour, y == 250 ? kMissing : kExtra) << "x " << x << ", y " << y;
            (y == 250 ? missing : extra) += 1;
        }
    }
    EXPECT_EQ(missing, 299) << "every pixel of the row";
    EXPECT_EQ(extra, 299);
    // None is in a wrong pen because the shifted points land below the triangle, where the
    // reference has no pixel to pair them with; its own last row is left empty. One wrong row
    // therefore counts 299 twice.
    EXPECT_NE(run.out.toStdString().find("0 in a wrong pen, 299 missing, 299 extra"), std::string::npos)
        << run.out.toStdString();
}

TEST_F(CoursePictures, TheClassReportHoldsARowPerFolderAndEscapesTheirNames)
{
    // The name stops at "<" because a folder's name cannot hold the slash of a closing tag. What
    // it has is enough to open a script element if the page wrote it unescaped.
    const std::string hostile = "<script>alert(1)<";
    fs::create_directory(TestDirectory() / hostile);
    // koncni.out is left out on purpose: this folder must differ while reference agrees, so the
    // page shows both kinds of heading and the run ends with status 4.
    for (const char* file : {"Tintrax.out", "int1.out", "test.out"})
        fs::copy_file(TestDirectory() / "reference" / file, TestDirectory() / hostile / file);
    const DirectorySnapshot before = SnapshotOf(TestDirectory() / hostile);
    const ProgramRun run = RunHere({"--compare", "reference", QString::fromStdString(hostile), "--colour",
        "90,60,30", "--size", "640x400", "--report", "class.html"});
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    EXPECT_EQ(SnapshotOf(TestDirectory() / hostile), before);
    const std::string page = ReadFileText(TestDirectory() / "class.html");
    EXPECT_NE(page.find("<h2>reference: all four files agree</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h2>&lt;script&gt;alert(1)&lt;: differs</h2>"), std::string::npos);
    // The page has no script of its own, so a single "<script" anywhere in it would be the
    // folder's name written unescaped.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(run.out.toStdString().find("Class report written: class.html"), std::string::npos);
}

// The part of `page` about `folder`: from its heading to the next folder's.
std::string SectionOf(const std::string& page, const std::string& folder)
{
    // The colon closes the name, so a folder whose name only begins the same way is not found. The
    // name has to be given as the page writes it, with its markup characters escaped.
    const std::size_t start = page.find("<h2>" + folder + ":");
    EXPECT_NE(start, std::string::npos) << folder;
    const std::size_t end = page.find("<section", start);
    // The last folder has no section after it, and its part then runs to the end of the page.
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A folder whose koncni.out agrees shows what reading its file would show:
// the same counts and the same pictures as a copy whose lines only end in
// "\r\n", which the report reads and pairs pixel by pixel.
TEST_F(CoursePictures, AnAgreeingFolderShowsWhatItsFileHolds)
{
    fs::copy(TestDirectory() / "reference", TestDirectory() / "crlf");
    const fs::path spans = TestDirectory() / "crlf" / "koncni.out";
    std::string text;
    // Both arms of the conditional have to be strings, so an ordinary character is wrapped in a
    // string of length one.
    for (const char c : ReadFileText(spans))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteText(spans, text);
    const ProgramRun run = RunHere({"--compare", "reference", "crlf", "--colour", "90,60,30", "--size", "640x400",
        "--report", "class.html"});
    // The line endings alone make the copy differ, hence status 4, although each of its pixels is
    // right. That makes the report read the copy's file while the other folder agrees.
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    const std::string page = ReadFileText(TestDirectory() / "class.html");
    const std::string agreeing = SectionOf(page, "reference");
    const std::string read = SectionOf(page, "crlf");
    EXPECT_NE(read.find("Pixels of koncni.out: 22,499 right, 0 in a wrong pen, 0 missing, 0 extra."),
        std::string::npos) << read;
    // The pixel counts, and each picture's embedded data, by its class.
    const auto shown = [](const std::string& section) {
        const std::size_t counts = section.find("<p class=\"pixels\">");
        std::vector<std::string> parts{section.substr(counts, section.find("</p>", counts) - counts)};
        const std::string opening = "class=\"pic ";
        // Collects the text between the opening and the next quote, so class="pic p1" would give
        // "p1". Equal entries then mean that two pictures share the same embedded data.
        for (std::size_t at = section.find(opening); at != std::string::npos; at = section.find(opening, at + 1))
            parts.push_back(section.substr(at + opening.size(), section.find('"', at + opening.size()) - at - opening.size()));
        return parts;
    };
    // The agreeing folder's small card holds its counts and no picture; the
    // copy's card shows the reference, the student's picture, which is the
    // reference's own and embedded once for both, and where they differ.
    const std::vector<std::string> agreeingShown = shown(agreeing);
    const std::vector<std::string> readShown = shown(read);
    EXPECT_EQ(agreeingShown.size(), 1u);
    // The counts come first and the three pictures after them. This check is fatal because the
    // lines below index up to 3.
    ASSERT_EQ(readShown.size(), 4u);
    EXPECT_EQ(agreeingShown[0], readShown[0]);
    EXPECT_EQ(readShown[1], readShown[2]);
    EXPECT_NE(readShown[2], readShown[3]);
}

// --feedback-dir: a page and a text file per folder, named after the
// folder's own name and unique, each naming its own student and no other.
TEST_F(CoursePictures, FeedbackPagesNameOnlyTheirOwnStudent)
{
    // The names are chosen to collide or to need cleaning: two folders with the same last part,
    // one of them given with a trailing slash, one with markup in it and one that starts with
    // dots.
    const std::vector<std::string> folders{"class/Ana Novak", "late/Ana Novak/", "class/Bor <i>Kralj", "class/..Zala"};
    for (const std::string& folder : folders) {
        fs::create_directories(TestDirectory() / folder);
        fs::copy(TestDirectory() / "reference", TestDirectory() / folder, fs::copy_options::recursive);
    }
    // Two folders hand in the same wrong koncni.out: the class page says so,
    // naming the other folder, and neither student's page does.
    const fs::path spans = TestDirectory() / folders[2] / "koncni.out";
    WriteText(spans, RowShifted(ReadFileText(spans), 150));
    // The copy made above already put a koncni.out here, so it has to be overwritten. Folders 1
    // and 2 now hold identical wrong files, while 0 and 3 still agree with the reference.
    fs::copy_file(spans, TestDirectory() / folders[1] / "koncni.out", fs::copy_options::overwrite_existing);
    QStringList arguments{"--compare"};
    for (const std::string& folder : folders)
        arguments << QString::fromStdString(folder);
    arguments << "--colour" << "90,60,30" << "--size" << "640x400" << "--feedback-dir" << "pages" << "--report"
              << "class.html";
    const ProgramRun run = RunHere(arguments);
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    EXPECT_NE(run.out.toStdString().find("Feedback pages written: pages (4 students)"), std::string::npos)
        << run.out.toStdString();
    // In the order of the folders, as is the next list. A run of characters not kept in a file
    // name becomes one underscore, leading dots are dropped, and the second of two equal names
    // gets "-2". The pages themselves show the name unchanged but escaped.
    const std::vector<std::string> stems{"Ana_Novak", "Ana_Novak-2", "Bor_i_Kralj", "Zala"};
    const std::vector<std::string> students{"Ana Novak", "Ana Novak", "Bor &lt;i&gt;Kralj", "..Zala"};
    std::vector<std::string> listed;
    for (const auto& entry : fs::directory_iterator(TestDirectory() / "pages"))
        listed.push_back(entry.path().filename().string());
    // Two files for each folder, a page and a text, so 8 here; a name used twice would leave
    // fewer.
    EXPECT_EQ(listed.size(), 2 * stems.size());
    for (std::size_t i = 0; i < stems.size(); ++i) {
        SCOPED_TRACE(stems[i]);
        const std::string page = ReadFileText(TestDirectory() / "pages" / (stems[i] + ".html"));
        const std::string text = ReadFileText(TestDirectory() / "pages" / (stems[i] + ".txt"));
        EXPECT_NE(page.find(students[i]), std::string::npos);
        EXPECT_EQ(page.find("<script"), std::string::npos);
        EXPECT_EQ(page.find("<i>"), std::string::npos);
        // Its own student, and none of the others' folders: the two Ana
        // Novak are told apart by where their folders are.
        EXPECT_EQ(text.find("Your stage files compared with the reference: \""), 0u) << text;
        for (std::size_t other = 0; other < folders.size(); ++other) {
            if (other == i)
                continue;
            const std::string otherFolder = folders[other].substr(0, folders[other].find('/'));
            // Two folders share a name, so finding it on the other's page proves nothing. For that
            // pair the parent folders are compared instead, in the next check.
            if (students[other] != students[i]) {
                EXPECT_EQ(page.find(students[other]), std::string::npos) << students[other];
            }
            // Only a differing parent can give another folder away: "late/" must not be in the
            // texts of the three folders under class, nor "class/" in the text of the one under
            // late.
            if (otherFolder != folders[i].substr(0, folders[i].find('/'))) {
                EXPECT_EQ(text.find(otherFolder + "/"), std::string::npos) << otherFolder;
            }
        }
    }
    const std::string classPage = ReadFileText(TestDirectory() / "class.html");
    // The note about identical files belongs on the class page, which has to have it; otherwise
    // its absence from the student's text below would prove nothing.
    EXPECT_NE(classPage.find("same-as-others"), std::string::npos);
    const std::string shifted = ReadFileText(TestDirectory() / "pages" / "Bor_i_Kralj.txt");
    EXPECT_EQ(shifted.find("same"), std::string::npos) << shifted;
    EXPECT_NE(shifted.find("koncni.out:"), std::string::npos) << shifted;
    EXPECT_NE(shifted.find("Verdict: differs"), std::string::npos) << shifted;
}

struct FeedbackRefusal {
    std::string name;
    std::string folder;
    std::string said;
};

TEST_F(CoursePictures, FeedbackPagesNeverGoIntoAGradedFolderNorToStandardOutput)
{
    const std::vector<FeedbackRefusal> cases{
        {"the graded folder itself", "reference", "a folder being graded"},
        {"a folder inside it", "reference/pages", "a folder being graded"},
        {"inside it by another path", "./reference/../reference/pages", "a folder being graded"},
        {"standard output", "-", "--feedback-dir needs a folder"},
    };
    const DirectorySnapshot before = SnapshotOf(TestDirectory() / "reference");
    for (const FeedbackRefusal& test : cases) {
        SCOPED_TRACE(test.name);
        // The comparison alone would end with status 0, as reference agrees with these options, so
        // the status 2 below can only come from the feedback folder's name.
        const ProgramRun run = RunHere({"--compare", "reference", "--colour", "90,60,30", "--size", "640x400",
            "--feedback-dir", QString::fromStdString(test.folder)});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.toStdString().find(test.said), std::string::npos) << run.err.toStdString();
        EXPECT_EQ(SnapshotOf(TestDirectory() / "reference"), before);
    }
}

// A student's page and text, "pages/reference.html" and "pages/reference.txt"
// for the folder "reference", may be no input and no other output, by name
// or by device and inode; the run is refused before it writes anything.
struct FeedbackClash {
    std::string name;
    // Puts the clashing file or link into the emptied pages folder before the program runs.
    std::function<void(const fs::path& pages)> prepare;
    QStringList arguments;
    std::string said;
};

TEST_F(CoursePictures, FeedbackPagesNeverReplaceAnInputNorAnotherOutput)
{
    const std::string roster = "folder,email\nreference,ana@example.org\n";
    const std::vector<FeedbackClash> cases{
        {"a roster named like the student's text",
            [&](const fs::path& pages) { WriteText(pages / "reference.txt", roster); },
            {"--roster", "pages/reference.txt"},
            "--feedback-dir would write \"pages/reference.txt\", which is the roster the run reads"},
        {"a second name of the roster",
            [&](const fs::path& pages) {
                WriteText(pages / "roster.csv", roster);
                // One file under two names: comparing the paths would take reference.txt for an
                // unrelated file, and writing the student's text to it would destroy the roster.
                fs::create_hard_link(pages / "roster.csv", pages / "reference.txt");
            },
            {"--roster", "pages/roster.csv"}, "which is the roster the run reads"},
        {"a link to a student's file",
            [](const fs::path& pages) { fs::create_symlink("../reference/koncni.out", pages / "reference.html"); },
            {}, "\"pages/reference.html\", which is a student's file the run reads"},
        {"the gradebook named like the student's text", [](const fs::path&) {}, {"--csv", "pages/reference.txt"},
            "--feedback-dir would write \"pages/reference.txt\", which is the file --csv names"},
        {"the class page named like the student's page", [](const fs::path&) {},
            {"--report", "./pages/../pages/reference.html"}, "which is the file --report names"},
    };
    const DirectorySnapshot student = SnapshotOf(TestDirectory() / "reference");
    for (const FeedbackClash& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path pages = TestDirectory() / "pages";
        // Each case starts with an empty folder; a link or roster left by the case before could
        // cause the refusal that this case has to cause itself.
        fs::remove_all(pages);
        fs::create_directories(pages);
        test.prepare(pages);
        // Taken after prepare, so the files the case put there are part of what must survive
        // unchanged.
        const DirectorySnapshot before = SnapshotOf(pages);
        // class.json takes no part in the clash. It is asked for so that its absence afterwards
        // shows the refusal came before the first output, not halfway through.
        QStringList arguments{"--compare", "reference", "--colour", "90,60,30", "--size", "640x400", "--json",
            "class.json", "--feedback-dir", "pages"};
        arguments << test.arguments;
        const ProgramRun run = RunHere(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.toStdString().find(test.said), std::string::npos) << run.err.toStdString();
        EXPECT_EQ(SnapshotOf(pages), before);
        EXPECT_EQ(SnapshotOf(TestDirectory() / "reference"), student);
        EXPECT_FALSE(fs::exists(TestDirectory() / "class.json")) << "an output was written before the refusal";
    }
    // Apart, the same run writes the pages.
    fs::remove_all(TestDirectory() / "pages");
    // The counterpart without a clash: the gradebook lies beside the pages folder, and the
    // student's folder is untouched by the refused runs, so the comparison agrees with status 0.
    const ProgramRun apart = RunHere({"--compare", "reference", "--colour", "90,60,30", "--size", "640x400",
        "--csv", "pages.csv", "--feedback-dir", "pages"});
    EXPECT_EQ(apart.status, 0) << apart.err.toStdString();
    EXPECT_TRUE(fs::exists(TestDirectory() / "pages" / "reference.txt"));
}

// The pictures read a student's files where the comparison found them, and
// never through a symbolic link.
TEST_F(CoursePictures, PixelsArePairedFromTheFileTheComparisonFoundAndNotThroughALink)
{
    const fs::path folder = TestDirectory() / "reference";
    // Only the case of the first letter changes. The pixel counts must come from the file under
    // this name, not from a fixed "koncni.out" that is no longer there.
    fs::rename(folder / "koncni.out", folder / "Koncni.out");
    const ProgramRun otherCase = RunHere({"--compare", "reference", "--colour", "90,60,30", "--size", "640x400",
        "--diff-png", "diff.png"});
    EXPECT_EQ(otherCase.status, 0) << otherCase.err.toStdString();
    EXPECT_NE(otherCase.out.toStdString().find(" right, 0 in a wrong pen, 0 missing, 0 extra"), std::string::npos)
        << otherCase.out.toStdString();

    // The real file moves out of the folder and a link takes its place, so the right content can
    // still be reached. Only the link itself can be the reason for the refusal.
    fs::rename(folder / "Koncni.out", TestDirectory() / "elsewhere.out");
    fs::create_symlink(TestDirectory() / "elsewhere.out", folder / "koncni.out");
    const ProgramRun link = RunHere({"--draw", "reference", "--colour", "90,60,30", "--size", "640x400", "--png",
        "drawn.png"});
    EXPECT_EQ(link.status, 1);
    EXPECT_NE(link.err.toStdString().find("a symbolic link, not the file itself"), std::string::npos)
        << link.err.toStdString();
    EXPECT_FALSE(fs::exists(TestDirectory() / "drawn.png"));
}

// Needs no rendered reference, hence no fixture: both command lines are refused for their options,
// with status 2, and the empty folders are enough.
TEST(CoursePictureOptions, TheDifferencePicturesTakeOneFolder)
{
    fs::create_directories(TestDirectory() / "a");
    fs::create_directories(TestDirectory() / "b");
    const ProgramRun run = RunProgram({"--compare", "a", "b", "--diff-png", "d.png"}, TestDirectory());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.toStdString().find("--diff-png and --diff-outline-png take one folder"), std::string::npos);
    const ProgramRun wrongMode = RunProgram({"--draw", "a", "--report", "r.html"}, TestDirectory());
    EXPECT_EQ(wrongMode.status, 2);
    EXPECT_NE(wrongMode.err.toStdString().find("--report has no use with --draw"), std::string::npos)
        << wrongMode.err.toStdString();
}

}  // namespace
