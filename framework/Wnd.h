// A window of the framework. Each CWnd is backed by one Qt widget, its
// m_hWnd; the CWnd object owns the framework side, Qt owns the widget tree.
#pragma once

#include "CmdTarget.h"

class QWidget;

// Client rectangles and positions, in pixels.
struct CPoint {
    int x = 0;
    int y = 0;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class CWnd : public CCmdTarget {
public:
    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

    QWidget* GetSafeHwnd() const { return m_hWnd; }

protected:
    QWidget* m_hWnd = nullptr;
};
