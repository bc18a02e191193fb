/*
 * Gives the test classes their run-time class records and message maps, and opens a window made of
 * them through a document template. Several maps hold the same command ids, so the routing order
 * alone decides whose handler runs. The handlers add a name to one list shared by the whole
 * process, which TestWindow empties once its window is up.
 */
#include "tests/framework/FrameworkFixtures.h"

#include "framework/FrameworkIds.h"
#include "res/resource.h"

std::vector<std::string>& Answers()
{
    // Built on the first call and kept until the process ends, so answers from one test stay until
    // something clears them.
    static std::vector<std::string> answers;
    return answers;
}

const CRuntimeClass TestDocument::runtimeClass = RuntimeClass("TestDocument", &CreateDynamic<TestDocument>);
const AFX_MSGMAP_ENTRY TestDocument::messageEntries[] = {
    {kViewCommand, Handler(&TestDocument::OnAnswer)},
    {kDocumentCommand, Handler(&TestDocument::OnAnswer)},
};
const AFX_MSGMAP TestDocument::messageMap = MessageMap(messageEntries);

const CRuntimeClass TestBaseView::runtimeClass = RuntimeClass("TestBaseView");
const AFX_MSGMAP_ENTRY TestBaseView::messageEntries[] = {
    {kViewBaseCommand, Handler(&TestBaseView::OnBaseAnswer)},
};
const AFX_MSGMAP TestBaseView::messageMap = MessageMap(messageEntries);

const CRuntimeClass TestView::runtimeClass = RuntimeClass("TestView", &CreateDynamic<TestView>);
// kViewBaseCommand is absent here, so it is answered only when the lookup goes on to the map of
// TestBaseView.
const AFX_MSGMAP_ENTRY TestView::messageEntries[] = {
    {kViewCommand, Handler(&TestView::OnAnswer)},
    {ID_SENCENJE, Handler(&TestView::OnAnswer)},
};
const AFX_MSGMAP TestView::messageMap = MessageMap(messageEntries);

const CRuntimeClass TestFrame::runtimeClass = RuntimeClass("TestFrame", &CreateDynamic<TestFrame>);
const AFX_MSGMAP_ENTRY TestFrame::messageEntries[] = {
    {kViewCommand, Handler(&TestFrame::OnAnswer)},
    {kDocumentCommand, Handler(&TestFrame::OnAnswer)},
    {kFrameCommand, Handler(&TestFrame::OnAnswer)},
};
const AFX_MSGMAP TestFrame::messageMap = MessageMap(messageEntries);

const AFX_MSGMAP_ENTRY TestApp::messageEntries[] = {
    {kViewCommand, Handler(&TestApp::OnAnswer)},
    {kDocumentCommand, Handler(&TestApp::OnAnswer)},
    {kFrameCommand, Handler(&TestApp::OnAnswer)},
    {kAppCommand, Handler(&TestApp::OnAnswer)},
    {ID_FILE_NEW, Handler(&CWinApp::OnFileNew)},
};
const AFX_MSGMAP TestApp::messageMap = MessageMap(messageEntries);

TestWindow::TestWindow()
{
    docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RuntimeClassOf<TestDocument>(), RuntimeClassOf<TestFrame>(),
        RuntimeClassOf<TestView>());
    app.AddDocTemplate(docTemplate);
    // The template must be registered by now, since File New builds the document, frame and view
    // from it. The command reaches OnFileNew through the ID_FILE_NEW entry in TestApp's map.
    app.OnCmdMsg(ID_FILE_NEW, CmdMode::Execute);
    // The casts hold because the template names exactly these classes. If no frame came up, view
    // and document become null as well.
    frame = static_cast<TestFrame*>(app.m_pMainWnd);
    view = frame != nullptr ? static_cast<TestView*>(frame->GetActiveView()) : nullptr;
    document = view != nullptr ? static_cast<TestDocument*>(view->GetDocument()) : nullptr;
    Answers().clear();
}
