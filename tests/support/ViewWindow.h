// A frame with the program's view on a plain document, made afresh for each
// test, with a clean scene; the tests store the values they need, most the
// built-in ones.
#pragma once

#include "framework/SingleDocTemplate.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/ProgramWindow.h"

#include <memory>

class ViewWindow : public ProgramWindow {
public:
    ViewWindow();
    ~ViewWindow() override;

    CFrameWnd& Frame() const override { return *m_frame; }

private:
    std::unique_ptr<CSingleDocTemplate> m_template;
    CFrameWnd* m_frame = nullptr;
};
