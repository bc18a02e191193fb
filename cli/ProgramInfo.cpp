/*
 * Builds the program's help, version and exit status texts and prints them. Most of the wording is
 * fixed text, while the parts that depend on the modes, the built-in scene and the exit statuses
 * are made from their tables on each call. The small helpers return finished pieces that end in a
 * line break, except DefaultValues, whose list stands inside a sentence. HelpText and
 * ModesHelpText join these pieces with the fixed text, and ShowHelp picks between the two. Nothing
 * is kept between calls.
 */
#include "cli/ProgramInfo.h"

#include "cli/ExitStatus.h"
#include "cli/ModeTable.h"
#include "cli/SceneFields.h"
#include "cli/StandardOutput.h"
#include "core/text/RealText.h"
#include "framework/DumpContext.h"
#include "framework/VersionResource.h"
#include "res/resource.h"

#include <algorithm>
#include <iostream>
#include <string_view>

using namespace core;

namespace cli {

namespace {

// The built-in values of the scene fields that `option` (--vertices,
// --light or --colour) gives, as the command line writes them:
// "300,100,0,150,250,0,450,250,0".
std::string DefaultValues(std::string_view option)
{
    // An option owns a run of neighbouring rows in kSceneFields, given by its first index and a
    // count. Each row names members of InputRecord, which are read from kBuiltInInput, so the
    // defaults in the help follow that record without an edit here.
    const SceneOptionFields& fields = SceneOptionFieldsOf(option);
    std::string text;
    for (std::size_t field = fields.first; field < fields.first + fields.count; ++field)
        for (double InputRecord::*member : kSceneFields[field].members)
        {
            // The comma goes before every number but the first, also from one field to the next,
            // so several fields make one unbroken list.
            if (!text.empty())
                text += ',';
            text += FormatDialogReal(kBuiltInInput.*member);
        }
    return text;
}

// The window's usage line of each mode, in the mode table's order.
std::string ModeUsageLines()
{
    std::string text;
    // Seven blanks are the width of "Usage: ", which puts these lines under the first one in
    // HelpText.
    for (const ModeRow& row : kModeTable)
        text += "       tintrax " + std::string(row.usage) + "\n";
    return text;
}

// Each mode's entry under "Other modes": the selector with its argument,
// then what it does, beside it when there is room and below it otherwise.
std::string ModeSummaries()
{
    std::string text;
    for (const ModeRow& row : kModeTable) {
        // Takes what stands between the selector and the first " [" of the usage: for selector
        // "--x" and usage "--x FILE [OPTION]", 5 characters from position 3, which is " FILE".
        // Without a " [" the count is huge and substr stops at the end of the text. The usage must
        // begin with its selector, since only the selector's length is used to skip it.
        const std::string_view argument = row.usage.substr(row.selector.size(), row.usage.find(" [") - row.selector.size());
        std::string entry = "  " + std::string(row.selector) + std::string(argument);
        // The summary starts at column 18, where the --help and --version lines of HelpText start
        // theirs. resize cuts as well as pads, so a row whose entry is longer than 18 characters
        // must have a summary that begins with a line break.
        if (!row.summary.starts_with('\n'))
            entry.resize(18, ' ');
        text += entry + std::string(row.summary) + "\n";
    }
    return text;
}

// The course modes' usage and what each does.
std::string CourseModeHelp()
{
    std::string text;
    // A row with an empty courseHelp is left out. Just the first line of an entry is indented
    // here, so an entry of several lines has to bring the indent of the others itself.
    for (const ModeRow& row : kModeTable)
        if (!row.courseHelp.empty())
            text += "  " + std::string(row.courseHelp) + "\n";
    return text;
}

// Fills the words of `sentence` into lines of at most 74 characters, the
// first line after `first`, the others after `rest`.
std::string Filled(std::string_view sentence, const std::string& first, const std::string& rest)
{
    constexpr std::size_t kWidth = 74;
    std::string text;
    std::string line = first;
    bool lineHasWords = false;
    std::size_t start = 0;
    while (start < sentence.size()) {
        // The last word has no blank after it: find then gives npos, and the end of the sentence
        // is used instead.
        const std::size_t end = std::min(sentence.find(' ', start), sentence.size());
        const std::string_view word = sentence.substr(start, end - start);
        // The prefix counts towards the width, and the 1 is the blank before the word: at 70
        // characters a word of 3 still fits (74) and one of 4 starts a new line. The first word of
        // a line is placed without this test, so a prefix never stands alone, and a word too long
        // for any line runs over.
        if (lineHasWords && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n";
            line = rest;
            lineHasWords = false;
        }
        if (lineHasWords)
            line += ' ';
        line += word;
        lineHasWords = true;
        start = end + 1;
    }
    // The line being filled is added here, as the loop stores a line only when the next one
    // begins. An empty sentence gives `first` alone.
    return text + line + "\n";
}

}  // namespace

std::string ExitStatusText()
{
    std::string text = "Exit status:\n";
    // With a status of one digit the first prefix is five characters wide, as are the blanks
    // before the later lines, so the meaning stays in one column.
    for (const ExitStatusRow& row : kExitStatusTable)
        text += Filled(row.meaning, "  " + std::to_string(row.status) + "  ", "     ");
    return text;
}

std::string VersionText()
{
    // The GNU form: "program (package) version", then the copyright and
    // the licence. The number is the version record's.
    std::string text = "tintrax (Tintrax)";
    // Without a version record the number is left out and the first line ends after "(Tintrax)".
    if (const VersionResource* version = AfxFindVersion(VS_VERSION_INFO)) {
        for (std::size_t i = 0; i < version->productVersion.size(); ++i) {
            // A blank parts the number from the name and dots part its pieces: 1, 0, 2 is added as
            // " 1.0.2".
            text += i == 0 ? ' ' : '.';
            text += std::to_string(version->productVersion[i]);
        }
    }
    text += "\n"
            "Copyright (C) 2026 The Tintrax developers\n"
            "License MIT: <https://opensource.org/licenses/MIT>\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

std::string HelpText()
{
    // The raw strings print their line breaks and blanks as typed. The first ends with a line
    // break so that the mode lines start on a line of their own, and the next begins with the
    // seven blanks of one more usage line. A closing parenthesis right before a double quote would
    // end a raw string early, so the text must not contain that pair.
    return std::string(R"(Usage: tintrax [FILE]
       tintrax /p [FILE]
       tintrax /pt FILE PRINTER [DRIVER [PORT]]
       tintrax /dde
       tintrax /Unregister [/Embedding]
       tintrax --scene SCENE [FILE]
       tintrax --desktop [--scene SCENE]
       tintrax --study | --student DIR [--scene SCENE]
)") + ModeUsageLines() + R"(       tintrax --help | -h | --version

Shades one triangle with smooth shading in a window. Without arguments the
window opens with a new, empty document. With FILE that file becomes the
document: the document holds no data, so nothing is read from the file,
and a file that cannot be opened is reported before the program ends.

Switches begin with "-" or "/". Since a path begins with "/" too, "/"
starts a switch only before one of these names, and "/home/me/x.txt" is a
file. "p", "pt" and "dde" are written in lower case; the others in any case.
  p               print FILE (or a new document) on the current printer
                  without asking, then end; the page is blank
  pt              the same on PRINTER; DRIVER and PORT are accepted and
                  not used
  dde             end at once: no desktop sends requests to a waiting
                  program here
  Unregister, Unregserver
                  remove the program's settings and end; a message box
                  says so unless Embedding is given as well
  Embedding, Automation
                  accepted; the window opens as it would without them

  --scene SCENE   start the window with the scene of the scene file SCENE,
                  as if "Vnos podatkov" had been confirmed with its values
  --desktop       started by the desktop's menu or file manager: the stage
                  files go into the folder Tintrax in the documents folder
                  (XDG_DOCUMENTS_DIR, or ~/Documents; the current folder
                  without a usable HOME), and the tooltip over the picture
                  says so; a "--scene --" left last without SCENE is
                  dropped, so the menu's start is the plain one
  --study         show the menu "Koraki" of the keys that step through
                  "Sencenje" (F9, F10, Shift+F10, F11, F5, Shift+F5, F8),
                  which work without it too
  --student DIR   the same, with the student's folder DIR compared at
                  every "Sencenje" and shown as --compare --diff-png shows it

Other modes ("tintrax --render --help" lists their options):
)" + ModeSummaries() + R"(  --help, -h      show this text, wherever it stands before "--"
  --version       show the program's name, version, copyright and licence

The settings (the four files last opened or saved, and the page count of
print preview) are kept in "$XDG_CONFIG_HOME/tintrax/tintrax.conf", where
XDG_CONFIG_HOME is ~/.config unless it is set; a settings file of an
earlier version, in "Local AppWizard-Generated Applications/Tintrax.conf"
there, is moved into it once.

Set the environment variable )" + kDumpEnvironmentVariable + R"(=1 to write the trace line
"Pen = N" of every plotted point to standard error.

An option beginning with "--" that the program does not know is refused
with the closest one it knows (exit status 2); switches beginning with
"-" or "/" are the framework's, as above. Without a display the window
cannot open: the program says so and ends with exit status 1, and
"tintrax --render" does the work without one.

)" + ExitStatusText();
}

std::string ModesHelpText()
{
    // Each default is set into the text by ending a raw string after "(default " and opening the
    // next with the ")" that is printed after the numbers. Other figures, such as 800x600 and the
    // limit of 8192, are typed out, so they have to be changed by hand along with the code that
    // applies them.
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
                        (default )") + DefaultValues("--vertices") + R"()
  --light X,Y,Z         the position of the point light (default )" + DefaultValues("--light") + R"()
  --colour R,G,B        the colour of the brightest pen, as percentages from
                        0 to 100 (default )" + DefaultValues("--colour") + R"()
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
  --help, -h            show this text and do nothing else, wherever it
                        stands before "--"

For a course, without --render:
)" + CourseModeHelp() + R"(  tintrax --scene FILE  the window, started with the scene of FILE as if
                        "Vnos podatkov" had been confirmed with it

A scene file holds one line for each of vertex1, vertex2, vertex3, light
and colour, each with its three numbers ("vertex1 300 100 0"); "#" starts
a comment, and blank lines are allowed. A wrong file is told as
"FILE:LINE: what is wrong", with exit status 2.

A value joins its option with "=" or follows it; a value that begins with
"-" and a letter (a file named "-x") is written joined ("--png=-x") or
after "--", where the options still waiting for a value take the
arguments in order. An option the program does not know is refused, with
the closest one it knows.

Each number is read whole, by the input dialog's rule: blanks may stand
before and after it, a zero must be written starting with the digit 0
("0", not "-0" or ".0"), and values that are not finite or too close to
zero to be held ("1e-400") are refused, each with what is wrong.
--write-scene writes each number in the shortest text that reads back
exactly, so every scene it writes reads back the same.

The vertices are listed counter-clockwise on the screen (x to the right,
y downwards), as the built-in triangle is; a triangle listed clockwise
faces away from the light and shades black, and --render, --compare,
--write-scene and --draw say so on standard error. Pictures are PNG files
with one pixel per client pixel; each is replaced whole or not at all. A
symbolic link, a device, a FIFO or a socket in the place of a picture or a
stage file is refused and left as it is. A picture named "-" goes to
standard output (only one of the two may be).

A summary goes to standard output, or to standard error when a picture
goes to standard output: the outline points traced, the points kept in
scanline order, the span pixels painted, the pens used and the files
written. Problems go to standard error.

)" + ExitStatusText() + R"(
Set the environment variable )" + kDumpEnvironmentVariable + R"(=1 to write the trace line
"Pen = N" of every plotted point to standard error.
)";
}

int ShowHelp(ProgramMode mode)
{
    // One text serves every mode but the window, since it covers --render and the course modes
    // together. PrintWhole's result is passed on unchanged, as in ShowVersion.
    return PrintWhole(mode == ProgramMode::Window ? HelpText() : ModesHelpText());
}

int ShowVersion()
{
    return PrintWhole(VersionText());
}

}  // namespace cli
