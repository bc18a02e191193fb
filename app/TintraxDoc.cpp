#include "TintraxDoc.h"

#include "Archive.h"

const CRuntimeClass CTintraxDoc::runtimeClass{"CTintraxDoc", &CreateDynamic<CTintraxDoc>, &CDocument::runtimeClass};

const CRuntimeClass* CTintraxDoc::GetRuntimeClass() const
{
    return &runtimeClass;
}

const AFX_MSGMAP CTintraxDoc::messageMap{&CDocument::messageMap, {}};

const AFX_MSGMAP* CTintraxDoc::GetMessageMap() const
{
    return &messageMap;
}

CTintraxDoc::CTintraxDoc() = default;

CTintraxDoc::~CTintraxDoc() = default;

bool CTintraxDoc::OnNewDocument()
{
    // The document has no state to reset; in particular the scene and the
    // input record stay as they are.
    return CDocument::OnNewDocument();
}

void CTintraxDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Nothing to store.
    } else {
        // Nothing to load.
    }
}

#ifndef NDEBUG
void CTintraxDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CTintraxDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}
#endif
