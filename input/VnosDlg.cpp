#include "input/VnosDlg.h"

#include "core/stages/Scene.h"
#include "framework/DataExchange.h"
#include "res/resource.h"

#include <QWidget>

#include <array>

namespace {

// What a screen reader says for each field: the labels a sighted user
// reads it by, the row's (or the group's) and the column's, in the
// dialog's words.
struct FieldName {
    unsigned id;
    const char* name;
};
constexpr std::array kFieldNames{
    FieldName{IDC_X1, "Ogljišče 1 X"},
    FieldName{IDC_Y1, "Ogljišče 1 Y"},
    FieldName{IDC_Z1, "Ogljišče 1 Z"},
    FieldName{IDC_X2, "Ogljišče 2 X"},
    FieldName{IDC_Y2, "Ogljišče 2 Y"},
    FieldName{IDC_Z2, "Ogljišče 2 Z"},
    FieldName{IDC_X3, "Ogljišče 3 X"},
    FieldName{IDC_Y3, "Ogljišče 3 Y"},
    FieldName{IDC_Z3, "Ogljišče 3 Z"},
    FieldName{IDC_LX, "Podatki o izvoru svetlobe X"},
    FieldName{IDC_LY, "Podatki o izvoru svetlobe Y"},
    FieldName{IDC_LZ, "Podatki o izvoru svetlobe Z"},
    FieldName{IDC_RED, "Barva % Rdeče"},
    FieldName{IDC_GREEN, "Barva % Zelene"},
    FieldName{IDC_BLUE, "Barva % Modre"},
};

constexpr const char* kDialogName = "Vnos podatkov";

}  // namespace

CVnosDlg::CVnosDlg(CWnd* pParent)
    : CDialog(IDD_VNOS, pParent)
{
}

bool CVnosDlg::OnInitDialog()
{
    // Nothing shown changes: only assistive technology reads these names.
    // The title stays blank; the dialog is named after the command that
    // opens it.
    if (QWidget* dialog = GetSafeHwnd())
        dialog->setAccessibleName(QString::fromUtf8(kDialogName));
    for (const FieldName& field : kFieldNames)
        if (QWidget* control = GetDlgItem(field.id))
            control->setAccessibleName(QString::fromUtf8(field.name));
    return CDialog::OnInitDialog();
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
