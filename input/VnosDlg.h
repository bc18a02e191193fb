// The input dialog: the triangle's three vertices, the light and the colour
// of the pen ramp. It always opens with the built-in triangle; OK stores the
// fifteen values in the input record.
#pragma once

#include "Dialog.h"

class CVnosDlg : public CDialog {
public:
    explicit CVnosDlg(CWnd* pParent = nullptr);

    double m_x1 = 300.0, m_x2 = 150.0, m_x3 = 450.0;
    double m_y1 = 100.0, m_y2 = 250.0, m_y3 = 250.0;
    double m_z1 = 0.0, m_z2 = 0.0, m_z3 = 0.0;
    double m_lx = 130.0, m_ly = 270.0, m_lz = 75.0;
    double m_red = 100.0, m_green = 100.0, m_blue = 100.0;  // percentages

protected:
    // Names each of the fifteen fields after its labels for screen
    // readers, then fills the fields.
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
