#include "bench/BenchWindow.h"

#include "app/Tintrax.h"
#include "core/stages/Scene.h"
#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "view/CommandReport.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <string>
#include <utility>

namespace {

BenchWindow*& OpenWindow()
{
    static BenchWindow* window = nullptr;
    return window;
}

}  // namespace

BenchWindow::BenchWindow(CTintraxApp& app)
{
    app.RegisterDocTemplate();
    app.GetFirstDocTemplate()->OpenDocumentFile(QString(), false);
    m_frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    m_view = m_frame != nullptr ? static_cast<CTintraxView*>(m_frame->GetActiveView()) : nullptr;
    // Without a window the benchmarks that need one report it and skip.
    if (m_view == nullptr)
        return;
    m_frame->ShowWindow(SW_SHOW);
    // A message box would wait for a click that never comes; a failure is
    // kept for the benchmark to report instead.
    m_view->SetReportHandler([this](const CommandReport& report) { m_failure = report.Message(); });
    OpenWindow() = this;
}

BenchWindow::~BenchWindow()
{
    OpenWindow() = nullptr;
}

BenchWindow* BenchWindow::Current()
{
    return OpenWindow();
}

bool BenchWindow::ShowScene(const BenchScene& scene)
{
    if (!SetClientSize(scene.clientWidth, scene.clientHeight)) {
        m_failure = "the window would not take a client area of " + std::to_string(scene.clientWidth) + " x "
            + std::to_string(scene.clientHeight) + " pixels";
        return false;
    }
    LoadScene(scene);
    g_input->red = 100.0;
    g_input->green = 100.0;
    g_input->blue = 100.0;
    return true;
}

std::string BenchWindow::TakeFailure()
{
    return std::exchange(m_failure, std::string());
}

// The frame lays its client area out only once it is shown, so it is
// resized until the view has the size asked for.
bool BenchWindow::SetClientSize(int width, int height)
{
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_frame->SetClientSize(width, height);
        QApplication::processEvents();
        const CRect client = m_view->GetClientRect();
        if (client.Width() == width && client.Height() == height)
            return true;
    }
    return false;
}
