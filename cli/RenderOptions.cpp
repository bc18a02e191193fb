/*
 * Turns the words of a render command line into a RenderOptions record, or into one sentence
 * saying what is wrong. ParseRenderOptions starts from the built-in scene, looks each option up in
 * the table kValueOptions and hands its value to the reader function stored there, which checks it
 * and writes it into the record. A reader that returns false has set the error text, and parsing
 * stops at that first error. IsRenderCommandLine only detects the mode, and RenderHelpText holds
 * the matching help.
 */
#include "cli/RenderOptions.h"

#include "cli/CourseOptions.h"
#include "core/text/MessageText.h"
#include "framework/DumpContext.h"
#include "framework/RealText.h"
#include "input/VnosDlg.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace {

// The dialog's own built-in values, so both ways in start from the same
// triangle.
InputRecord BuiltInInput()
{
    const CVnosDlg dialog;
    // The values are matched by position: all x, then all y, then all z, then light and colour.
    // This differs from --vertices, which lists x, y, z for one vertex after another, so the two
    // orders must not be mixed up.
    return {dialog.m_x1, dialog.m_x2, dialog.m_x3, dialog.m_y1, dialog.m_y2, dialog.m_y3, dialog.m_z1, dialog.m_z2,
        dialog.m_z3, dialog.m_lx, dialog.m_ly, dialog.m_lz, dialog.m_red, dialog.m_green, dialog.m_blue};
}

// Quoted, escaped and, when long, shortened: a value can be a whole
// file's worth of bytes.
std::string Quoted(std::string_view text)
{
    return QuotedForMessage(text);
}

// Splits "a,b,c" into exactly `count` reals read by the input dialog's
// rule.
template <std::size_t count>
std::optional<std::array<double, count>> ParseReals(std::string_view option, std::string_view value, std::string& error)
{
    std::array<double, count> reals{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t comma = value.find(',', start);
        const bool last = i + 1 == count;
        // Only the last field may lack a comma after it, and it must lack one. With count 3, "1,2"
        // fails at the second field, where a comma is missing, and "1,2,3,4" fails at the third,
        // where one is left over. Both give the message about the count.
        if (last != (comma == std::string_view::npos)) {
            error = std::string(option) + " needs " + std::to_string(count) + " numbers separated by commas, not "
                + Quoted(value) + ".";
            return std::nullopt;
        }
        // For "130,270,75" the commas are at 3 and 7, so the fields start at 0, 4 and 8; the last
        // one runs to the end of the value.
        const std::string_view field = value.substr(start, last ? std::string_view::npos : comma - start);
        const std::optional<double> real = ParseDialogReal(field);
        if (!real.has_value()) {
            error = std::string(option) + ": " + Quoted(field) + " in " + Quoted(value) + " is not a finite number.";
            return std::nullopt;
        }
        reals[i] = *real;
        // After the last field comma is npos and this wraps round to 0, which does no harm because
        // the loop ends there.
        start = comma + 1;
    }
    return reals;
}

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops at the first character that doesn't fit, so the end pointer must be checked
    // as well: "64px" gives 64 but leaves "px" unread. Empty text and numbers too large for int
    // set ec, and a negative number is read but falls below 1.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || side < 1 || side > kMaxRenderSide)
        return std::nullopt;
    return side;
}

bool ParseSize(std::string_view value, RenderOptions& options, std::string& error)
{
    const std::size_t cross = value.find('x');
    // The split is at the first "x", so "64x48x2" leaves "48x2" for the height, which ParseSide
    // refuses.
    const std::optional<int> width = cross == std::string_view::npos ? std::nullopt : ParseSide(value.substr(0, cross));
    // The test for a missing "x" matters here: npos + 1 is 0, so without it "640" would be read
    // whole for both sides and pass as 640 by 640.
    const std::optional<int> height = cross == std::string_view::npos ? std::nullopt : ParseSide(value.substr(cross + 1));
    if (!width.has_value() || !height.has_value()) {
        error = "--size needs WIDTHxHEIGHT, each a whole number from 1 to " + std::to_string(kMaxRenderSide) + ", not "
            + Quoted(value) + ".";
        return false;
    }
    // Both sides are stored only once both are known to be good, so a refused value leaves the
    // earlier size in place.
    options.width = *width;
    options.height = *height;
    return true;
}

bool ApplyVertices(std::string_view value, RenderOptions& options, std::string& error)
{
    const auto reals = ParseReals<9>("--vertices", value, error);
    if (!reals.has_value())
        return false;
    const auto& v = *reals;
    InputRecord& input = options.input;
    // Nine numbers make three groups of x, y, z: with 300,100,0,150,250,0,450,250,0 the fourth and
    // fifth, 150 and 250, become x2 and y2.
    input.x1 = v[0], input.y1 = v[1], input.z1 = v[2];
    input.x2 = v[3], input.y2 = v[4], input.z2 = v[5];
    input.x3 = v[6], input.y3 = v[7], input.z3 = v[8];
    return true;
}

bool ApplyLight(std::string_view value, RenderOptions& options, std::string& error)
{
    const auto reals = ParseReals<3>("--light", value, error);
    if (!reals.has_value())
        return false;
    options.input.lx = (*reals)[0];
    options.input.ly = (*reals)[1];
    options.input.lz = (*reals)[2];
    return true;
}

bool ApplyColour(std::string_view value, RenderOptions& options, std::string& error)
{
    const auto reals = ParseReals<3>("--colour", value, error);
    if (!reals.has_value())
        return false;
    // All three percentages are checked before the first is stored, so a refusal never leaves a
    // half-changed colour. The limits 0 and 100 themselves are accepted; scene files keep the same
    // range.
    for (const double percentage : *reals) {
        if (percentage < 0.0 || percentage > 100.0) {
            error = "--colour: each percentage must lie between 0 and 100, not " + FormatDialogReal(percentage)
                + " in " + Quoted(value) + ".";
            return false;
        }
    }
    options.input.red = (*reals)[0];
    options.input.green = (*reals)[1];
    options.input.blue = (*reals)[2];
    return true;
}

using OptionReader = bool (*)(std::string_view value, RenderOptions& options, std::string& error);

// Joins an option's full name, dashes included, to the function that reads its value. A reader
// returns false after setting the error, and true once the value is in the options.
struct ValueOption {
    std::string_view name;
    OptionReader read;
};

// This table decides which options take a value; --render and --help take none and are handled in
// ParseRenderOptions itself. A new option needs an entry here and its lines in RenderHelpText. The
// array's size is deduced from the entries.
const std::array kValueOptions{
    ValueOption{"--vertices", ApplyVertices},
    ValueOption{"--light", ApplyLight},
    ValueOption{"--colour", ApplyColour},
    ValueOption{"--size", ParseSize},
    ValueOption{"--outline-png",
        [](std::string_view value, RenderOptions& options, std::string& error) {
            // A reader isn't told which option it was called for, so the name for the message is
            // repeated here. The lambda captures nothing, which is what lets it convert to the
            // plain function pointer OptionReader.
            return StoreOptionName("--outline-png", value, "a file name", options.outlinePng, error);
        }},
    ValueOption{"--png",
        [](std::string_view value, RenderOptions& options, std::string& error) {
            return StoreOptionName("--png", value, "a file name", options.png, error);
        }},
    ValueOption{"--scene", ApplySceneFileOption},
    ValueOption{"--output-dir", ApplyOutputDirOption},
    ValueOption{"--compare", ApplyCompareOption},
    ValueOption{"--tolerance", ApplyToleranceOption},
    ValueOption{"--write-scene", ApplyWriteSceneOption},
    ValueOption{"--draw", ApplyDrawOption},
    ValueOption{"--diff-png", ApplyDiffPngOption},
    ValueOption{"--diff-outline-png", ApplyDiffOutlinePngOption},
    ValueOption{"--report", ApplyReportOption},
};

// Names must match exactly; abbreviations are not found. The pointer leads into the static table,
// so it stays valid, and null means that no option of that name takes a value.
const ValueOption* FindValueOption(std::string_view name)
{
    for (const ValueOption& option : kValueOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

}  // namespace

bool StoreOptionName(std::string_view option, std::string_view value, std::string_view what, std::string& target,
    std::string& error)
{
    // A refused name leaves the target as it was, so a default such as "tintrax.png" is not wiped
    // by an empty value.
    if (value.empty()) {
        error = std::string(option) + " needs " + std::string(what) + ".";
        return false;
    }
    target = value;
    return true;
}

// Only the exact word counts, at any position after the program's name. ParseRenderOptions skips
// the same word wherever it meets it.
bool IsRenderCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] == kRenderOption)
            return true;
    return false;
}

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string_view>& arguments, std::string& error)
{
    RenderOptions options;
    options.input = BuiltInInput();
    // Holds the names of the options read so far, as views of the names in kValueOptions rather
    // than of the arguments.
    std::vector<std::string_view> seen;
    // The words after --compare's folder that are no option are more
    // folders: "--compare submissions/*/".
    bool takingFolders = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (takingFolders && !argument.starts_with('-')) {
            // Further folders are added here directly, without going through the table's reader;
            // only the first one, the value of --compare, does that.
            options.compareDirs.emplace_back(argument);
            continue;
        }
        takingFolders = false;
        if (argument == kRenderOption)
            continue;
        // Only sets a flag: the remaining words are still read, so a wrong option after --help is
        // still an error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        // Both "--size 64x48" and "--size=64x48".
        std::string_view name = argument;
        std::optional<std::string_view> value;
        // The split is at the first "=", so "--png=a=b.png" names the file "a=b.png". "--png="
        // gives a value that is present but empty: the next word is not taken in its place, and
        // StoreOptionName refuses it.
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const ValueOption* option = FindValueOption(name);
        if (option == nullptr) {
            error = "unknown option " + Quoted(argument) + ".";
            return std::nullopt;
        }
        // A repeated option is refused before its reader runs, even if both values are the same.
        // Several folders therefore follow a single --compare instead of repeating it.
        for (std::string_view earlier : seen) {
            if (earlier == option->name) {
                error = std::string(option->name) + " is given more than once.";
                return std::nullopt;
            }
        }
        seen.push_back(option->name);
        if (!value.has_value()) {
            if (i + 1 == arguments.size()) {
                error = std::string(option->name) + " needs a value.";
                return std::nullopt;
            }
            // The next word is taken as it stands, even when it starts with "-". This is what
            // makes "--png -" and "--light -5,0,10" work. The increment keeps the loop from
            // reading the value again as an option.
            value = arguments[++i];
        }
        if (!option->read(*value, options, error))
            return std::nullopt;
        // In "--compare a b --tolerance 0.5" the word "a" is the value, "b" is added as a further
        // folder, and "--tolerance" ends the list. A bare word after that is an unknown option.
        takingFolders = option->name == "--compare";
    }
    // Checked after the loop because the two options may come in either order, and two pictures on
    // one stream could not be told apart.
    if (options.png == "-" && options.outlinePng == "-") {
        error = "only one of --png and --outline-png can be \"-\", standard output.";
        return std::nullopt;
    }
    // Copies the names into strings the record owns, in the order in which the options were given.
    options.given.assign(seen.begin(), seen.end());
    return options;
}

std::string RenderHelpText()
{
    // Only the environment variable's name is inserted from code. The defaults, the limit 8192 and
    // the exit statuses are plain text, so a change to RenderOptions, kMaxRenderSide, RenderExit
    // or the dialog's built-in values must be repeated here.
    return std::string(R"(Usage: tintrax --render [OPTION]...

Shades one triangle without a window and writes the pictures and the four
stage files into the current directory. The same frame and view as in the
window do the work, on Qt's offscreen platform, so no display is needed:
the values are stored as the input dialog stores them, then "Prikazi
trikotnik" draws the outline and writes Tintrax.out, int1.out and test.out,
and "Sencenje" shades the triangle and writes koncni.out.

Options (a value follows the option, or joins it with "="):
  --vertices X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3
                        the triangle's three vertices, in client pixels
                        (default 300,100,0,150,250,0,450,250,0)
  --light X,Y,Z         the position of the point light (default 130,270,75)
  --colour R,G,B        the colour of the brightest pen, as percentages from
                        0 to 100 (default 100,100,100)
  --size WxH            the client area in pixels, each side from 1 to 8192
                        (default 800x600, the window's own size)
  --outline-png FILE    also save the client area after "Prikazi trikotnik"
  --png FILE            save the shaded client area here (default tintrax.png)
  --scene FILE          take the scene from a scene file; --vertices, --light
                        and --colour override their part of it
  --output-dir DIR      write the stage files and the pictures into DIR, made
                        with its parents when missing; relative picture names
                        are taken inside it, and the summary names every file
                        by its full path
  --help                show this text and do nothing else

For a course, without --render:
  tintrax --write-scene FILE [--scene FILE] [--vertices ...] [--light ...]
          [--colour ...]
                        write the scene as a scene file (replaced whole)
  tintrax --compare DIR [--tolerance T] [--scene FILE] [--vertices ...]
          [--light ...] [--colour ...]
                        compare the four stage files in DIR, line by line,
                        with those the scene gives, and write nothing; T lets
                        numbers with a decimal point differ by up to T
                        (default 0). The report ends with a one-line summary.
                        Several folders may follow --compare. --size WxH
                        gives the client area of the pictures:
          --diff-png FILE, --diff-outline-png FILE (one folder)
                        where koncni.out's (Tintrax.out's) pixels differ,
                        over the dimmed reference: sky blue right, orange a
                        wrong pen, reddish purple missing, black extra
          --report FILE.html
                        one page for all the folders, pictures inside
  tintrax --draw DIR [--size WxH] [--png FILE] [--outline-png FILE]
          [--scene FILE] [--colour ...]
                        paint DIR's koncni.out (and Tintrax.out) as the
                        program paints its own picture
  tintrax --scene FILE  the window, started with the scene of FILE as if
                        "Vnos podatkov" had been confirmed with it

A scene file holds one line for each of vertex1, vertex2, vertex3, light
and colour, each with its three numbers ("vertex1 300 100 0"); "#" starts
a comment, and blank lines are allowed. A wrong file is told as
"FILE:LINE: what is wrong", with exit status 2.

Numbers are read as the input dialog reads them: blanks may stand before
and after a number, a zero must be written starting with the digit 0, and
values that are not finite are refused. Pictures are PNG files with one
pixel per client pixel; each is replaced whole or not at all. A symbolic
link, a device, a FIFO or a socket in the place of a picture or a stage
file is refused and left as it is. A picture named "-" goes to standard
output (only one of the two may be).

A summary goes to standard output, or to standard error when a picture
goes to standard output: the outline points traced, the points kept in
scanline order, the span pixels painted, the pens used and the files
written. Problems go to standard error.

Exit status:
  0  everything was done
  1  a stage file or a picture could not be written, or standard output
     could not be written; the rest was done
  2  the command line is wrong; nothing was done
  3  the scene needs more work than the program allows (more outline points
     or span pixels than its limits) or more memory than it can have for
     the span table; nothing more was done once it was refused
  4  --compare: a stage file differs from the reference or is missing

Set the environment variable )") + kDumpEnvironmentVariable + R"(=1 to write the trace line
"Pen = N" of every plotted point to standard error.
)";
}
