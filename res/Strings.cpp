// The string table: the main frame's document string and the application's
// name.
#include "FrameworkIds.h"
#include "StringResource.h"
#include "resource.h"

#include <array>

namespace {

// Seven fields separated by newlines: window title, document name, the name
// New offers, file filter name, file extension, file type identifier and
// file type name.
constexpr const char* kMainFrameDocString = "Tintrax\n\nTintra\n\n\nTintrax.Document\nTintra Document";

constexpr std::array kStrings{
    StringResource{IDR_MAINFRAME, kMainFrameDocString},
    StringResource{AFX_IDS_APP_TITLE, "Tintrax"},
};

}  // namespace

const char* AfxFindString(unsigned id)
{
    for (const StringResource& entry : kStrings)
        if (entry.id == id)
            return entry.text;
    return nullptr;
}
