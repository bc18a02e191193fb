#include "app/TintraxDoc.h"

#include "framework/Archive.h"

const CRuntimeClass CTintraxDoc::runtimeClass = RuntimeClass("CTintraxDoc", &CreateDynamic<CTintraxDoc>);

const AFX_MSGMAP CTintraxDoc::messageMap = MessageMap();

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
