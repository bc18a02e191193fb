#include "view/StepPanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The gap between the main window and the panel, and the panel's width: a
// main window of the default size leaves that much room beside it on a
// screen 1280 pixels wide. Longer lines wrap.
constexpr int kGap = 4;
constexpr int kPanelWidth = 460;

}  // namespace

StepPanel::StepPanel(QWidget* frameWindow)
    : m_frameWindow(frameWindow)
{
}

StepPanel::~StepPanel()
{
    // The main window owns the panel's window and may have taken it along.
    delete m_window.data();
}

void StepPanel::Show(const std::vector<std::string>& lines)
{
    if (m_window == nullptr) {
        m_window = new QWidget(m_frameWindow, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        m_window->setAttribute(Qt::WA_ShowWithoutActivating);
        m_window->setWindowTitle(QStringLiteral("Po korakih"));
        m_window->setAccessibleName(QStringLiteral("Po korakih"));
        m_window->setFixedWidth(kPanelWidth);
        // The lines stand at the top, evenly spaced, whatever height the
        // wrapped ones give the panel.
        auto* layout = new QVBoxLayout(m_window);
        layout->addStretch();
        m_labels.clear();
    }
    while (m_labels.size() < lines.size()) {
        auto* label = new QLabel(m_window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto* layout = static_cast<QVBoxLayout*>(m_window->layout());
        layout->insertWidget(layout->count() - 1, label);
        m_labels.push_back(label);
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const QString text = i < lines.size() ? QString::fromStdString(lines[i]) : QString();
        m_labels[i]->setText(text);
    }
    m_window->adjustSize();
    PlaceBesideFrame();
    m_window->show();
}

void StepPanel::Hide()
{
    if (m_window != nullptr)
        m_window->hide();
}

bool StepPanel::IsVisible() const
{
    return m_window != nullptr && m_window->isVisible();
}

QStringList StepPanel::Lines() const
{
    QStringList lines;
    if (!IsVisible())
        return lines;
    for (const QLabel* label : m_labels)
        lines << label->text();
    return lines;
}

void StepPanel::PlaceBesideFrame()
{
    if (m_frameWindow == nullptr)
        return;
    const QRect frame = m_frameWindow->frameGeometry();
    QPoint corner(frame.right() + 1 + kGap, frame.top());
    if (const QScreen* screen = m_frameWindow->screen()) {
        // Without room on the right the panel goes on the left, then below
        // the window, and without room there either against the screen's
        // right edge.
        const QRect room = screen->availableGeometry();
        const int width = m_window->width();
        if (corner.x() + width > room.right() + 1) {
            if (frame.left() - kGap - width >= room.left())
                corner.setX(frame.left() - kGap - width);
            else if (frame.bottom() + kGap + m_window->height() <= room.bottom())
                corner = QPoint(frame.left(), frame.bottom() + 1 + kGap);
            else
                corner.setX(room.right() + 1 - width);
        }
    }
    if (m_window->pos() != corner)
        m_window->move(corner);
}
