/*
 * Builds the help and version texts and prints one of them when the command line asks for it.
 * RunInformationOption looks for the two option words, writes the matching text to std::cout and
 * lets FinishStandardOutput settle the exit status. When neither word is present it returns
 * nothing, which tells the caller to go on. The text builders print nothing themselves, and no
 * state is kept between calls.
 */
#include "ProgramInfo.h"

#include "DumpContext.h"
#include "StandardOutput.h"
#include "VersionResource.h"
#include "resource.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kVersionOption = "--version";

// The scan starts at 1 because argv[0] is the program's name. Comparing with a string_view
// compares characters, not pointers, and the whole word must match: "--help=x" is not "--help".
bool HasArgument(int argc, char** argv, std::string_view wanted)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] == wanted)
            return true;
    return false;
}

}  // namespace

std::string VersionText()
{
    // The GNU form: "program (package) version", then the copyright and
    // the licence. The number is the version record's.
    std::string text = "tintrax (Tintrax)";
    // Without a version record the first line ends after "(Tintrax)"; the rest of the text still
    // follows.
    if (const VersionResource* version = AfxFindVersion(VS_VERSION_INFO)) {
        for (std::size_t i = 0; i < version->productVersion.size(); ++i) {
            // A blank goes before the first part and a dot before each later one, so the parts 1,
            // 0, 2 add " 1.0.2".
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
    // The raw string is split around kDumpEnvironmentVariable so that the name shown is the
    // constant's own. The first piece is wrapped in std::string so that + joins text. Inside a
    // piece, a closing parenthesis directly followed by a double quote would end the literal.
    return std::string(R"(Usage: tintrax [FILE]
       tintrax /p [FILE]
       tintrax /pt FILE PRINTER [DRIVER [PORT]]
       tintrax /dde
       tintrax /Unregister [/Embedding]
       tintrax --scene SCENE [FILE]
       tintrax --desktop [--scene SCENE]
       tintrax --render [OPTION]...
       tintrax --compare DIR [--tolerance T] [SCENE-OPTION]...
       tintrax --write-scene FILE [SCENE-OPTION]...
       tintrax --help | --version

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
                  (XDG_DOCUMENTS_DIR, or ~/Documents), and the tooltip over
                  the picture says so; a --scene left last without SCENE
                  is dropped, so the menu's start is the plain one

Other modes ("tintrax --render --help" lists their options):
  --render        shade without a window and write the four stage files
                  and a picture
  --compare DIR   compare the four stage files in DIR with the scene's,
                  line by line; writes nothing
  --write-scene FILE
                  write the scene given by the scene options as a scene file
  --help          show this text
  --version       show the program's name, version, copyright and licence

The settings (the four files last opened or saved, and the page count of
print preview) are kept in "$XDG_CONFIG_HOME/tintrax/tintrax.conf", where
XDG_CONFIG_HOME is ~/.config unless it is set; a settings file of an
earlier version, in "Local AppWizard-Generated Applications/Tintrax.conf"
there, is moved into it once.

Set the environment variable )") + kDumpEnvironmentVariable + R"(=1 to write the trace line
"Pen = N" of every plotted point to standard error.

Exit status: 1 when FILE could not be opened or this text could not be
written, 2 when the scene file SCENE is wrong, 0 otherwise.
)";
}

std::optional<int> RunInformationOption(int argc, char** argv)
{
    // Tested first, so --help wins when both options are given, in either order. It counts
    // anywhere among the arguments: "tintrax --render --help" gets this general text too unless
    // the caller turns to the render mode first.
    if (HasArgument(argc, argv, kHelpOption)) {
        std::cout << HelpText();
        // The flush happens in this call, so a failed write reaches the exit status: 0 becomes
        // kRenderWriteFailed.
        return FinishStandardOutput(0);
    }
    if (HasArgument(argc, argv, kVersionOption)) {
        std::cout << VersionText();
        return FinishStandardOutput(0);
    }
    return std::nullopt;
}
