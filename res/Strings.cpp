// The string table: the main frame's document string, the application's
// name, and the prompts of the standard commands with the status bar's
// texts. Only a status bar or a tool bar would show the prompts and the
// indicator names, and the main frame has neither; they are kept so the
// table is whole.
#include "framework/FrameworkIds.h"
#include "res/TintraxResources.h"
#include "res/resource.h"

#include <array>

namespace {

// Seven fields separated by newlines: window title, document name, the name
// New offers, file filter name, file extension, file type identifier and
// file type name.
constexpr const char* kMainFrameDocString = "Tintrax\n\nTintra\n\n\nTintrax.Document\nTintra Document";

// Each prompt is the status line's text, a newline, then the tool tip.
constexpr std::array kStrings{
    StringResource{IDR_MAINFRAME, kMainFrameDocString},
    StringResource{AFX_IDS_APP_TITLE, "Tintrax"},
    StringResource{AFX_IDS_IDLEMESSAGE, "Ready"},
    StringResource{ID_FILE_NEW, "Create a new document\nNew"},
    StringResource{ID_FILE_OPEN, "Open a document from a file\nOpen"},
    StringResource{ID_FILE_CLOSE, "Close the document\nClose"},
    StringResource{ID_FILE_SAVE, "Save the document\nSave"},
    StringResource{ID_FILE_SAVE_AS, "Save the document under a new name\nSave As"},
    StringResource{ID_FILE_PRINT_SETUP, "Choose the printer and the page\nPrint Setup"},
    StringResource{ID_FILE_PRINT, "Print the document\nPrint"},
    StringResource{ID_FILE_PRINT_PREVIEW, "Show the printed pages on the screen\nPrint Preview"},
    StringResource{ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
    StringResource{ID_EDIT_CUT, "Move the selection to the clipboard\nCut"},
    StringResource{ID_EDIT_PASTE, "Insert what the clipboard holds\nPaste"},
    StringResource{ID_EDIT_UNDO, "Take back the last change\nUndo"},
    StringResource{ID_APP_ABOUT, "Show the program's name, version and author\nAbout"},
    StringResource{ID_NEXT_PANE, "Go to the next pane\nNext Pane"},
    StringResource{ID_PREV_PANE, "Go back to the previous pane\nPrevious Pane"},
    StringResource{ID_INDICATOR_EXT, "EXT"},
    StringResource{ID_INDICATOR_CAPS, "CAP"},
    StringResource{ID_INDICATOR_NUM, "NUM"},
    StringResource{ID_INDICATOR_SCRL, "SCRL"},
    StringResource{ID_INDICATOR_OVR, "OVR"},
    StringResource{ID_INDICATOR_REC, "REC"},
};

}  // namespace

std::span<const StringResource> TintraxStrings()
{
    return kStrings;
}
