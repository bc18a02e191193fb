#include "framework/Dialog.h"

#include "framework/AppGlobals.h"
#include "framework/DataExchange.h"
#include "framework/DialogFont.h"
#include "framework/DialogTemplate.h"
#include "framework/DialogUnits.h"
#include "framework/IconResource.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

const CRuntimeClass CDialog::runtimeClass = RuntimeClass("CDialog");

// The dialog's Qt window. Escape and the close box reach QDialog::reject;
// they go to OnCancel instead, so a dialog class decides how it ends.
class CDialog::Window : public QDialog {
public:
    Window(CDialog& dialog, QWidget* owner)
        : QDialog(owner)
        , m_dialog(dialog)
    {
    }

    void reject() override { m_dialog.OnCancel(); }

private:
    CDialog& m_dialog;
};

namespace {

Qt::WindowFlags WindowFlagsFor(const DialogTemplate& dialog)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((dialog.styles & WS_CAPTION) != 0)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if ((dialog.styles & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// The title bar's text. Qt puts the application's name into a title left
// empty, and the window manager shows that; one space shows nothing.
QString TitleFor(const DialogTemplate& dialog)
{
    const QString caption = QString::fromUtf8(dialog.caption);
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

QWidget* CreateButton(const DialogControl& control, QWidget& parent)
{
    auto* button = new QPushButton(QString::fromUtf8(control.text), &parent);
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    return button;
}

QWidget* CreateEdit(const DialogControl& control, QWidget& parent)
{
    auto* edit = new QLineEdit(QString::fromUtf8(control.text), &parent);
    edit->setFrame((control.styles & WS_BORDER) != 0);
    return edit;
}

QWidget* CreateStaticText(const DialogControl& control, QWidget& parent)
{
    // A label without a buddy shows an ampersand as typed, which is what
    // the templates' texts want; none of them marks a mnemonic.
    auto* label = new QLabel(QString::fromUtf8(control.text), &parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap((control.styles & SS_LEFT) != 0);
    return label;
}

// The size icons are shown at in dialogs.
constexpr int kIconSize = 32;

// An icon control shows its icon at the icon's own size, as dialogs always
// have, and stays empty while the icon does not exist.
QWidget* CreateIcon(const DialogControl& control, QWidget& parent, QRect& place)
{
    auto* label = new QLabel(&parent);
    const QIcon icon = FindIconResource(control.icon);
    if (!icon.isNull()) {
        label->setPixmap(icon.pixmap(kIconSize, kIconSize));
        place.setSize({kIconSize, kIconSize});
    }
    return label;
}

// Makes the control and sets its place in pixels.
QWidget* CreateControl(const DialogControl& control, QWidget& parent, QRect place)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::DefaultPushButton:
    case ControlKind::PushButton:
        widget = CreateButton(control, parent);
        break;
    case ControlKind::Edit:
        widget = CreateEdit(control, parent);
        break;
    case ControlKind::StaticText:
        widget = CreateStaticText(control, parent);
        break;
    case ControlKind::Icon:
        widget = CreateIcon(control, parent, place);
        break;
    }
    widget->setGeometry(place);
    return widget;
}

bool TakesFocus(ControlKind kind)
{
    return kind != ControlKind::StaticText && kind != ControlKind::Icon;
}

}  // namespace

CDialog::CDialog(unsigned nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate)
    , m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    m_template = AfxFindDialogTemplate(m_nIDTemplate);
    if (m_template == nullptr)
        return -1;

    // Qt deletes the window with its owner; the guard notices that.
    const QPointer<QDialog> window = CreateDialogWindow();
    if (OnInitDialog())
        FocusFirstTabStop();
    // Qt centres a dialog on its owner's window, or on the screen when it
    // has none, the first time it is shown.
    const int result = window->exec();

    m_controls.clear();
    m_hWnd = nullptr;
    delete window;
    return result;
}

QDialog* CDialog::CreateDialogWindow()
{
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    auto* window = new Window(*this, owner != nullptr ? owner->GetSafeHwnd() : nullptr);
    window->setWindowFlags(WindowFlagsFor(*m_template));
    window->setWindowTitle(TitleFor(*m_template));
    window->setFont(DialogFont(*m_template));
    m_baseUnits = MeasureBaseUnits(window->font());
    window->setFixedSize(PixelRect(m_template->rect).size());
    m_hWnd = window;
    CreateControls(*window);
    return window;
}

void CDialog::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if ((m_template->controls[i].styles & WS_TABSTOP) != 0) {
            m_controls[i].second->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Creation order is Qt's tab order, so creating the controls in template
// order gives the template's tab order.
void CDialog::CreateControls(QDialog& window)
{
    for (const DialogControl& control : m_template->controls) {
        QWidget* widget = CreateControl(control, window, PixelRect(control.rect));
        if (TakesFocus(control.kind))
            widget->setFocusPolicy((control.styles & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
        if (auto* button = qobject_cast<QPushButton*>(widget))
            QObject::connect(button, &QPushButton::clicked, [this, id = control.id] { OnButton(id); });
        m_controls.emplace_back(control.id, widget);
    }
}

void CDialog::OnButton(unsigned nID)
{
    if (nID == static_cast<unsigned>(IDOK))
        OnOK();
    else if (nID == static_cast<unsigned>(IDCANCEL))
        OnCancel();
    else
        OnCmdMsg(nID, CmdMode::Execute);
}

void CDialog::EndDialog(int nResult)
{
    if (auto* window = qobject_cast<QDialog*>(m_hWnd))
        window->done(nResult);
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return false;
    }
    return true;
}

QWidget* CDialog::GetDlgItem(unsigned nID) const
{
    for (const auto& [id, widget] : m_controls)
        if (id == nID)
            return widget;
    return nullptr;
}

int CDialog::PixelsX(int units) const
{
    return DialogUnitsToPixels(units, m_baseUnits.x, kDialogUnitsPerCharacterX);
}

int CDialog::PixelsY(int units) const
{
    return DialogUnitsToPixels(units, m_baseUnits.y, kDialogUnitsPerCharacterY);
}

// The position and the size are converted each on its own, so a control's
// size does not depend on where it sits.
QRect CDialog::PixelRect(const DialogRect& rect) const
{
    return {PixelsX(rect.x), PixelsY(rect.y), PixelsX(rect.cx), PixelsY(rect.cy)};
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}
