/*
 * Builds a top-level window from the resources that share one number and routes its commands.
 * LoadFrame works in a fixed order: title, widget, menu, shortcuts, view, size; the later steps
 * use what the earlier ones made. Menu items and shortcuts both end in OnCommand with a plain
 * number, while OnCmdMsg decides who answers it, and the same route is probed when a popup opens
 * to enable its items. The active view belongs to the frame, which deletes it when it goes itself.
 */
#include "framework/FrameWnd.h"

#include "framework/AcceleratorKeys.h"
#include "framework/AcceleratorResource.h"
#include "framework/AppGlobals.h"
#include "framework/CreateContext.h"
#include "framework/Document.h"
#include "framework/IconResource.h"
#include "framework/MenuResource.h"
#include "framework/StringResource.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <utility>

// The frame's widget. It only tells its CFrameWnd when Qt destroys it.
class CFrameWnd::Window : public QMainWindow {
public:
    explicit Window(CFrameWnd* owner)
        : m_owner(owner)
    {
        // Closing the main window ends the program and destroys the frame,
        // its view and, through PostNcDestroy, the CFrameWnd.
        setAttribute(Qt::WA_DeleteOnClose);
    }

    // Runs before the QMainWindow part is torn down, so the child widgets still exist during the
    // call. The owner may be deleted by it, so nothing may use m_owner afterwards.
    ~Window() override { m_owner->OnWidgetDestroyed(); }

private:
    CFrameWnd* m_owner;
};

namespace {

// The dynamic property that carries a menu action's command number from InsertMenuPopups to
// OnInitMenuPopup.
constexpr const char* kCommandProperty = "command";

}  // namespace

const CRuntimeClass CFrameWnd::runtimeClass = RuntimeClass("CFrameWnd", &CreateDynamic<CFrameWnd>);

// The frame answers no command itself; its maps pass commands on to the
// application through OnCmdMsg.
const AFX_MSGMAP CFrameWnd::messageMap = MessageMap();

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // The pointer is cleared before the view's destructor runs, so a call back into the frame
    // finds no active view instead of a half-destroyed one.
    delete std::exchange(m_pViewActive, nullptr);
    CWinApp* app = AfxGetApp();
    // Another frame may be the main window; only this one's own entry is cleared, or the
    // application would keep a dangling pointer.
    if (app != nullptr && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

// The frame must come from new, since both failure paths delete it; after false the caller may not
// touch it.
bool CFrameWnd::LoadFrame(unsigned nIDResource, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    // Only the first line of the string is the title: "Editor\nText" gives "Editor".
    cs.lpszName = AfxLoadString(nIDResource).section(QLatin1Char('\n'), 0, 0);
    if (!PreCreateWindow(cs)) {
        delete this;
        return false;
    }
    // Taken after PreCreateWindow, so a title changed by an override counts.
    m_strTitle = cs.lpszName;
    m_hWnd = new Window(this);
    m_hWnd->setWindowTitle(m_strTitle);
    m_hWnd->setWindowIcon(FindIconResource(nIDResource));
    BuildMenu(nIDResource);
    BuildAccelerators(nIDResource);
    if (OnCreate(pContext) == -1) {
        delete this;
        return false;
    }
    SetClientSize(cs.cx, cs.cy);
    return true;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return cs.cx > 0 && cs.cy > 0;
}

int CFrameWnd::OnCreate(CCreateContext* pContext)
{
    // A missing context or view class is no failure: the frame then simply has no view.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr && CreateView(pContext) == nullptr)
        return -1;
    return 0;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    // The class check is what makes the static_cast below valid; an object of another class is
    // deleted here because nobody else owns it yet.
    if (object == nullptr || !object->IsKindOf(&CView::runtimeClass)) {
        delete object;
        return nullptr;
    }
    auto* view = static_cast<CView*>(object);
    view->Create(this, pContext);
    SetActiveView(view);
    return view;
}

void CFrameWnd::BuildMenu(unsigned nIDResource)
{
    InsertMenuPopups(nIDResource, 0);
}

// With three popups in the bar and `after` 1, two new ones land at positions 1 and 2 and the old
// second popup moves to 3. An `after` of 9 is clamped to 3.
void CFrameWnd::InsertMenuPopups(unsigned nIDResource, int after)
{
    const MenuResource* resource = AfxFindMenu(nIDResource);
    auto* window = static_cast<QMainWindow*>(m_hWnd);
    if (resource == nullptr || window == nullptr)
        return;
    QMenuBar* bar = window->menuBar();
    // Each popup goes before the one that follows the place, or last.
    int position = std::clamp(after, 0, static_cast<int>(bar->actions().size()));
    for (const MenuPopupResource& popup : resource->popups) {
        auto* menu = new QMenu(QString::fromUtf8(popup.text), bar);
        for (const MenuItemResource& item : popup.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setProperty(kCommandProperty, item.command);
            const unsigned command = item.command;
            // The lambda holds a copy of the number because it runs long after the loop; with the
            // window as context, the connection ends when the window does.
            QObject::connect(action, &QAction::triggered, window, [this, command] { OnCommand(command); });
        }
        QObject::connect(menu, &QMenu::aboutToShow, window, [this, menu] { OnInitMenuPopup(menu); });
        // Past the last popup this is null, which makes insertMenu append.
        QAction* before = bar->actions().value(position, nullptr);
        bar->insertMenu(before, menu);
        ++position;
    }
}

void CFrameWnd::BuildAccelerators(unsigned nIDResource)
{
    const AcceleratorTable* table = AfxFindAccelerators(nIDResource);
    if (table == nullptr)
        return;
    for (const AcceleratorEntry& entry : table->entries) {
        const QKeySequence keys = KeySequenceOf(entry);
        if (keys.isEmpty())
            continue;
        // The window owns the shortcut. Repeated calls add keys and replace none; a key present
        // twice becomes ambiguous to Qt, which then does not emit activated, so tables must not
        // share keys.
        auto* shortcut = new QShortcut(keys, m_hWnd);
        const unsigned command = entry.command;
        QObject::connect(shortcut, &QShortcut::activated, m_hWnd, [this, command] { OnCommand(command); });
    }
}

void CFrameWnd::OnInitMenuPopup(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const QVariant command = action->property(kCommandProperty);
        // Actions without the property keep their state.
        if (command.isValid())
            action->setEnabled(OnCmdMsg(command.toUInt(), CmdMode::Probe));
    }
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    (void)document;  // the one view shows the one document it was made for
    // The view is updated before the window is shown, so it is prepared by the time it first
    // appears.
    if (m_pViewActive != nullptr)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (makeVisible && m_hWnd != nullptr) {
        ShowWindow(SW_SHOW);
        m_hWnd->raise();
        m_hWnd->activateWindow();
    }
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const CDocument* document = GetActiveDocument();
    SetWindowText(document != nullptr ? document->GetTitle() + QStringLiteral(" - ") + m_strTitle : m_strTitle);
}

void CFrameWnd::SetClientSize(int cx, int cy)
{
    auto* window = static_cast<QMainWindow*>(m_hWnd);
    if (window == nullptr)
        return;
    const QWidget* client = window->centralWidget();
    if (client == nullptr || !window->isVisible()) {
        // Before the window is laid out, the menu bar is all there is
        // besides the client area.
        const int menuHeight = window->menuBar()->heightForWidth(cx);
        // For 800 by 600 and a menu bar 25 high, the window becomes 800 by 625.
        window->resize(cx, cy + (menuHeight > 0 ? menuHeight : window->menuBar()->sizeHint().height()));
        return;
    }
    // Keeps whatever surrounds the client area: a window of 820 by 660 around a client of 800 by
    // 600, asked for 1000 by 700, becomes 1020 by 760.
    window->resize(window->width() + cx - client->width(), window->height() + cy - client->height());
}

// The first to answer ends the search, so a view's handler hides one for the same number in the
// frame or application.
bool CFrameWnd::OnCmdMsg(unsigned nID, CmdMode mode)
{
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, mode))
        return true;
    if (CWnd::OnCmdMsg(nID, mode))
        return true;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, mode);
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}
