#include "modes/RenderMode.h"

#include "app/Tintrax.h"
#include "cli/CourseOptions.h"
#include "cli/ProgramOptions.h"
#include "cli/StandardOutput.h"
#include "core/files/StageFileTable.h"
#include "core/stages/PenRamp.h"
#include "core/stages/Scene.h"
#include "core/stages/SceneInput.h"
#include "core/stages/WorkBound.h"
#include "core/text/MessageText.h"
#include "core/text/Tell.h"
#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/Surface.h"
#include "modes/ClientAreaFile.h"
#include "modes/OutputFolder.h"
#include "pictures/PictureTarget.h"
#include "res/resource.h"
#include "view/CommandReport.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <bitset>
#include <iostream>
#include <string>
#include <vector>

using namespace cli;
using namespace core;
using namespace pictures;

namespace modes {

namespace {

// The stage files each command writes, in the order it writes them.
constexpr auto kOutlineCommandFiles = StageFilesOf<StageCommand::ShowTriangle>();
constexpr auto kShadingCommandFiles = StageFilesOf<StageCommand::ShadeTriangle>();

// What the two commands and the pictures came to.
struct RenderOutcome {
    bool refused = false;
    bool writeFailed = false;
    std::vector<std::string> failedFiles;
    std::vector<std::string> filesWritten;
    bool fullPaths = false;  // the files are named by their full paths
};

// The points the tracer appends for the scene: one per row crossed by each
// edge, as the work bound counts them.
std::int64_t TracedPointCount()
{
    return TriangleOutlinePointsNeeded(g_vertex[1].y, g_vertex[2].y, g_vertex[3].y);
}

// The pens the shading painted with, after clamping, as a set.
std::bitset<kPenCount> PensUsed()
{
    std::bitset<kPenCount> used;
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const std::int32_t pen = PenNumber(g_spans[static_cast<std::size_t>(i)].intensity);
        used.set(PenIndex(pen));
    }
    return used;
}

std::string PensUsedText()
{
    const auto used = PensUsed();
    if (used.none())
        return "none";
    int lowest = kPenCount;
    int highest = -1;
    for (int pen = 0; pen < kPenCount; ++pen) {
        if (used.test(static_cast<std::size_t>(pen))) {
            lowest = std::min(lowest, pen);
            highest = std::max(highest, pen);
        }
    }
    return std::to_string(used.count()) + " (" + std::to_string(lowest) + " to " + std::to_string(highest) + ")";
}

template <std::size_t count>
void NoteStageFiles(const std::array<const char*, count>& files, RenderOutcome& outcome)
{
    for (const char* file : files)
        if (std::find(outcome.failedFiles.begin(), outcome.failedFiles.end(), file) == outcome.failedFiles.end())
            outcome.filesWritten.emplace_back(file);
}

void SaveClientArea(CTintraxView& view, const std::string& path, RenderOutcome& outcome)
{
    if (const auto error = SavePicture(view.ClientSurface()->Image(), path)) {
        Tell(*error);
        outcome.writeFailed = true;
        return;
    }
    outcome.filesWritten.push_back(path);
}

// The frame lays its client area out only once it is shown; it is resized
// until the view has exactly the size asked for.
bool GiveClientSize(CFrameWnd& frame, CTintraxView& view, int width, int height)
{
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        frame.SetClientSize(width, height);
        QApplication::processEvents();
        const CRect client = view.GetClientRect();
        if (client.Width() == width && client.Height() == height)
            return true;
    }
    return false;
}

// The summary goes to standard output unless a picture does.
std::ostream& SummaryStream(const ProgramOptions& options)
{
    const bool pictureToStandardOutput = IsStandardOutputName(options.png) || IsStandardOutputName(options.outlinePng);
    return pictureToStandardOutput ? std::cerr : std::cout;
}

void PrintSummary(std::ostream& out, std::int64_t traced, std::int32_t ordered, const RenderOutcome& outcome)
{
    std::string files;
    for (const std::string& file : outcome.filesWritten)
        files += (files.empty() ? "" : ", ")
            + (IsStandardOutputName(file) ? "standard output" : PathForMessage(outcome.fullPaths ? FullPathOf(file) : file));
    out << "Outline points: " << traced << "\n"
              << "Ordered points: " << ordered << "\n"
              << "Span pixels: " << g_spanCount << "\n"
              << "Pens used: " << PensUsedText() << "\n"
              << "Files written: " << (files.empty() ? "none" : files) << "\n";
}

// Qt's own remarks about the offscreen platform (no runtime directory, no
// size hints) say nothing about the user's scene, so a headless run leaves
// them out; Qt's errors still reach standard error.
void KeepQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    Tell(message.toStdString());
}

int StatusOf(const RenderOutcome& outcome)
{
    if (outcome.refused)
        return kExitRefused;
    return outcome.writeFailed ? kExitWriteFailed : kExitDone;
}

// Opens the document with its frame and view, as the window does, and gives
// the view the client size asked for. Returns the view, or nothing when the
// window could not be built, having told why.
CTintraxView* BuildWindow(CTintraxApp& app, const ProgramOptions& options)
{
    app.RegisterDocTemplate();
    app.GetFirstDocTemplate()->OpenDocumentFile(QString(), false);
    auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    auto* view = frame != nullptr ? static_cast<CTintraxView*>(frame->GetActiveView()) : nullptr;
    if (view == nullptr) {
        Tell("the window could not be created.");
        return nullptr;
    }
    frame->ShowWindow(SW_SHOW);
    if (!GiveClientSize(*frame, *view, options.width, options.height)) {
        Tell("the window could not be given a client area of " + std::to_string(options.width) + "x"
            + std::to_string(options.height) + " pixels.");
        return nullptr;
    }
    // Nobody sees the offscreen window, and a hidden window's redraws skip
    // copying the whole client area to Qt's backing store. The commands
    // paint the view's surface as before, and the pictures come from there.
    frame->ShowWindow(SW_HIDE);
    return view;
}

// What a command reports goes to standard error, not into a message box,
// and into the outcome.
void ReportToStandardError(CTintraxView& view, RenderOutcome& outcome)
{
    view.SetReportHandler([&outcome](const CommandReport& report) {
        Tell(report.Message(outcome.fullPaths));
        outcome.refused = outcome.refused || report.refusal.has_value();
        outcome.writeFailed = outcome.writeFailed || !report.fileErrors.empty();
        for (const FileError& error : report.fileErrors)
            outcome.failedFiles.push_back(error.fileName);
    });
}

// Sends "Prikazi trikotnik" and "Sencenje" through the frame's command
// routing as the menu does, saving the outline picture between them and
// the shaded one after, and prints the summary.
void RunCommandsAndSave(CFrameWnd& frame, CTintraxView& view, const ProgramOptions& options, RenderOutcome& outcome)
{
    const std::int64_t traced = TracedPointCount();
    frame.OnCommand(ID_PRIKAZI_TRIKOTNIK);
    if (outcome.refused) {
        PrintSummary(SummaryStream(options), 0, g_outlineCount, outcome);
        return;
    }
    NoteStageFiles(kOutlineCommandFiles, outcome);
    const std::int32_t ordered = g_outlineCount;
    if (!options.outlinePng.empty())
        SaveClientArea(view, options.outlinePng, outcome);

    frame.OnCommand(ID_SENCENJE);
    if (!outcome.refused) {
        NoteStageFiles(kShadingCommandFiles, outcome);
        SaveClientArea(view, options.png, outcome);
    }
    PrintSummary(SummaryStream(options), traced, ordered, outcome);
}

// Builds the window, stores the scene as the input command does, runs both
// commands and saves the pictures.
int Render(CTintraxApp& app, const ProgramOptions& options)
{
    CTintraxView* view = BuildWindow(app, options);
    if (view == nullptr)
        return kExitWriteFailed;
    *g_input = options.input;
    CopyRecordIntoScene(*g_input);

    RenderOutcome outcome;
    // Files written into an output folder are named in full, so that the
    // user can find them.
    outcome.fullPaths = !options.outputDir.empty();
    ReportToStandardError(*view, outcome);
    RunCommandsAndSave(*static_cast<CFrameWnd*>(app.m_pMainWnd), *view, options, outcome);
    return StatusOf(outcome);
}

}  // namespace

int RunRenderMode(CTintraxApp& app, int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Result<ProgramOptions, int> options = PrepareModeOptions(arguments);
    if (options.Failed())
        return options.Why();
    if (const Result<void, int> entered = EnterOutputFolderOption(*options); entered.Failed())
        return entered.Why();

    // No display is needed or used, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQtErrorsOnly);
    // Qt reads only the program's name; the render options are not Qt's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    app.CreateQtApplication(qtArgc, qtArgv);
    const int status = Render(app, *options);
    app.DestroyQtApplication();
    return FinishStandardOutput(status);
}

}  // namespace modes
