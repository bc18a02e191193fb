// The panel that shows the stepping's facts beside the picture. It is a
// window of its own, placed against the main window's right edge: a panel
// inside the frame would take its width from the client area, and a client
// area that changes size is erased. Its lines are plain labels, which the
// accessibility bus reads as they are shown.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;

class StepPanel {
public:
    // A panel owned by the main window `frameWindow`; it shows nothing
    // until Show.
    explicit StepPanel(QWidget* frameWindow);
    ~StepPanel();

    StepPanel(const StepPanel&) = delete;
    StepPanel& operator=(const StepPanel&) = delete;

    // Shows these lines beside the main window, without taking the focus
    // from it.
    void Show(const std::vector<std::string>& lines);
    void Hide();

    bool IsVisible() const;
    // The lines shown, or none when hidden.
    QStringList Lines() const;
    QWidget* Window() const { return m_window; }

private:
    void PlaceBesideFrame();

    QPointer<QWidget> m_frameWindow;
    QPointer<QWidget> m_window;
    std::vector<QLabel*> m_labels;
};
