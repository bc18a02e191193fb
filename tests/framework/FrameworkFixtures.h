// A document, a frame, a view and an application made for the framework's
// tests. Each answers a few commands and records who answered, so a test
// can see where the routing took a command.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/SingleDocTemplate.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <memory>
#include <string>
#include <vector>

// Who answered the commands, in order.
std::vector<std::string>& Answers();

// Commands of the routing tests, each answered by the first of these
// classes: the view answers kViewCommand, the document, the frame and the
// application answer it too but are never asked.
inline constexpr unsigned kViewCommand = 40001;
inline constexpr unsigned kDocumentCommand = 40002;
inline constexpr unsigned kFrameCommand = 40003;
inline constexpr unsigned kAppCommand = 40004;
inline constexpr unsigned kViewBaseCommand = 40005;  // in the view's base class map
inline constexpr unsigned kUnansweredCommand = 40006;

class TestDocument : public DeclaredClass<TestDocument, CDocument> {
public:
    static const CRuntimeClass runtimeClass;
    static const AFX_MSGMAP messageMap;

    void OnAnswer() { Answers().push_back("document"); }

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};

class TestBaseView : public DeclaredClass<TestBaseView, CView> {
public:
    static const CRuntimeClass runtimeClass;
    static const AFX_MSGMAP messageMap;

    void OnDraw(CDC*) override { ++m_drawCount; }
    void OnBaseAnswer() { Answers().push_back("view base"); }

    int m_drawCount = 0;

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};

class TestView : public DeclaredClass<TestView, TestBaseView> {
public:
    TestView() { ++s_living; }
    ~TestView() override { --s_living; }

    static const CRuntimeClass runtimeClass;
    static const AFX_MSGMAP messageMap;

    void OnAnswer() { Answers().push_back("view"); }

    static inline int s_living = 0;

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};

class TestFrame : public DeclaredClass<TestFrame, CFrameWnd> {
public:
    static const CRuntimeClass runtimeClass;
    static const AFX_MSGMAP messageMap;

    void OnAnswer() { Answers().push_back("frame"); }

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};

class TestApp : public DeclaredClass<TestApp, CWinApp> {
public:
    static const AFX_MSGMAP messageMap;

    void OnAnswer() { Answers().push_back("application"); }

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};

// A test application with one template of the test classes and a new
// document, shown; the frame goes with the application.
struct TestWindow {
    TestWindow();

    TestApp app;
    CSingleDocTemplate* docTemplate;
    TestDocument* document;
    TestFrame* frame;
    TestView* view;
};
