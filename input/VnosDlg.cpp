#include "input/VnosDlg.h"

#include "core/stages/Scene.h"
#include "framework/DataExchange.h"
#include "res/resource.h"

CVnosDlg::CVnosDlg(CWnd* pParent)
    : CDialog(IDD_VNOS, pParent)
{
}

// The order decides which refusal the user sees first when several fields
// are wrong: vertex 1's x, the light, the rest of the vertices, the colour.
void CVnosDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_X1, m_x1);
    DDX_Text(pDX, IDC_LX, m_lx);
    DDX_Text(pDX, IDC_LY, m_ly);
    DDX_Text(pDX, IDC_LZ, m_lz);
    DDX_Text(pDX, IDC_X2, m_x2);
    DDX_Text(pDX, IDC_X3, m_x3);
    DDX_Text(pDX, IDC_Y1, m_y1);
    DDX_Text(pDX, IDC_Y2, m_y2);
    DDX_Text(pDX, IDC_Y3, m_y3);
    DDX_Text(pDX, IDC_Z1, m_z1);
    DDX_Text(pDX, IDC_Z2, m_z2);
    DDX_Text(pDX, IDC_Z3, m_z3);
    DDX_Text(pDX, IDC_RED, m_red);
    DDV_MinMaxDouble(pDX, m_red, kMinColourPercent, kMaxColourPercent);
    DDX_Text(pDX, IDC_GREEN, m_green);
    DDV_MinMaxDouble(pDX, m_green, kMinColourPercent, kMaxColourPercent);
    DDX_Text(pDX, IDC_BLUE, m_blue);
    DDV_MinMaxDouble(pDX, m_blue, kMinColourPercent, kMaxColourPercent);
}

void CVnosDlg::OnOK()
{
    // A refused value keeps the dialog open and the record as it was.
    if (!UpdateData(true))
        return;
    if (g_input != nullptr)
        *g_input = {m_x1, m_x2, m_x3, m_y1, m_y2, m_y3, m_z1, m_z2, m_z3, m_lx, m_ly, m_lz, m_red, m_green, m_blue};
    CDialog::OnOK();
}
