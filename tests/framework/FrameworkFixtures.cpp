#include "FrameworkFixtures.h"

#include "FrameworkIds.h"
#include "resource.h"

std::vector<std::string>& Answers()
{
    static std::vector<std::string> answers;
    return answers;
}

const CRuntimeClass TestDocument::runtimeClass{"TestDocument", &CreateDynamic<TestDocument>, &CDocument::runtimeClass};
const CRuntimeClass* TestDocument::GetRuntimeClass() const { return &runtimeClass; }
const AFX_MSGMAP_ENTRY TestDocument::messageEntries[] = {
    {kViewCommand, Handler(&TestDocument::OnAnswer)},
    {kDocumentCommand, Handler(&TestDocument::OnAnswer)},
};
const AFX_MSGMAP TestDocument::messageMap{&CDocument::messageMap, messageEntries};
const AFX_MSGMAP* TestDocument::GetMessageMap() const { return &messageMap; }

const CRuntimeClass TestBaseView::runtimeClass{"TestBaseView", nullptr, &CView::runtimeClass};
const CRuntimeClass* TestBaseView::GetRuntimeClass() const { return &runtimeClass; }
const AFX_MSGMAP_ENTRY TestBaseView::messageEntries[] = {
    {kViewBaseCommand, Handler(&TestBaseView::OnBaseAnswer)},
};
const AFX_MSGMAP TestBaseView::messageMap{&CView::messageMap, messageEntries};
const AFX_MSGMAP* TestBaseView::GetMessageMap() const { return &messageMap; }

const CRuntimeClass TestView::runtimeClass{"TestView", &CreateDynamic<TestView>, &TestBaseView::runtimeClass};
const CRuntimeClass* TestView::GetRuntimeClass() const { return &runtimeClass; }
const AFX_MSGMAP_ENTRY TestView::messageEntries[] = {
    {kViewCommand, Handler(&TestView::OnAnswer)},
    {ID_SENCENJE, Handler(&TestView::OnAnswer)},
};
const AFX_MSGMAP TestView::messageMap{&TestBaseView::messageMap, messageEntries};
const AFX_MSGMAP* TestView::GetMessageMap() const { return &messageMap; }

const CRuntimeClass TestFrame::runtimeClass{"TestFrame", &CreateDynamic<TestFrame>, &CFrameWnd::runtimeClass};
const CRuntimeClass* TestFrame::GetRuntimeClass() const { return &runtimeClass; }
const AFX_MSGMAP_ENTRY TestFrame::messageEntries[] = {
    {kViewCommand, Handler(&TestFrame::OnAnswer)},
    {kDocumentCommand, Handler(&TestFrame::OnAnswer)},
    {kFrameCommand, Handler(&TestFrame::OnAnswer)},
};
const AFX_MSGMAP TestFrame::messageMap{&CFrameWnd::messageMap, messageEntries};
const AFX_MSGMAP* TestFrame::GetMessageMap() const { return &messageMap; }

const AFX_MSGMAP_ENTRY TestApp::messageEntries[] = {
    {kViewCommand, Handler(&TestApp::OnAnswer)},
    {kDocumentCommand, Handler(&TestApp::OnAnswer)},
    {kFrameCommand, Handler(&TestApp::OnAnswer)},
    {kAppCommand, Handler(&TestApp::OnAnswer)},
    {ID_FILE_NEW, Handler(&CWinApp::OnFileNew)},
};
const AFX_MSGMAP TestApp::messageMap{&CWinApp::messageMap, messageEntries};
const AFX_MSGMAP* TestApp::GetMessageMap() const { return &messageMap; }

TestWindow::TestWindow()
{
    docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClassOf<TestDocument>(), RuntimeClassOf<TestFrame>(),
        RuntimeClassOf<TestView>());
    app.AddDocTemplate(docTemplate);
    app.OnCmdMsg(ID_FILE_NEW, CmdMode::Execute);
    frame = static_cast<TestFrame*>(app.m_pMainWnd);
    view = frame != nullptr ? static_cast<TestView*>(frame->GetActiveView()) : nullptr;
    document = view != nullptr ? static_cast<TestDocument*>(view->GetDocument()) : nullptr;
    Answers().clear();
}
