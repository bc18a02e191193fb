// The input dialog: the triangle's three vertices, the light and the colour
// of the pen ramp. It always opens with the built-in triangle; OK stores the
// fifteen values in the input record.
#pragma once

#include "core/stages/BuiltInScene.h"
#include "framework/Dialog.h"

class CVnosDlg : public CDialog {
public:
    explicit CVnosDlg(CWnd* pParent = nullptr);

    double m_x1 = kBuiltInInput.x1, m_x2 = kBuiltInInput.x2, m_x3 = kBuiltInInput.x3;
    double m_y1 = kBuiltInInput.y1, m_y2 = kBuiltInInput.y2, m_y3 = kBuiltInInput.y3;
    double m_z1 = kBuiltInInput.z1, m_z2 = kBuiltInInput.z2, m_z3 = kBuiltInInput.z3;
    double m_lx = kBuiltInInput.lx, m_ly = kBuiltInInput.ly, m_lz = kBuiltInInput.lz;
    double m_red = kBuiltInInput.red, m_green = kBuiltInInput.green, m_blue = kBuiltInInput.blue;  // percentages

protected:
    // Names each of the fifteen fields after its labels for screen
    // readers, then fills the fields.
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
