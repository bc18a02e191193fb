// The framework's own texts: titles of its dialogs and what its message
// boxes say. The program's texts are in its string table instead.
#pragma once

// The title of a document that has none of its own yet.
inline constexpr const char* kUntitled = "Untitled";

// The titles of the file dialogs, and their filter that lets every file
// through, dot or no dot. Qt's file dialog uses the same texts, so they are
// shown through its translations (FileDialogText) in the user's language,
// as the rest of the dialog is.
inline constexpr const char* kOpenTitle = "Open";
inline constexpr const char* kSaveAsTitle = "Save As";
inline constexpr const char* kAllFilesFilter = "All Files (*)";

// The file-error message box; %1 is the file's full path, quoted and
// escaped (QuotedForMessage), and the system's reason follows on a line of
// its own.
inline constexpr const char* kCannotOpenFile = "The file %1 could not be opened.";
inline constexpr const char* kCannotSaveFile = "The file %1 could not be saved.";

// Printing that could not begin; the printer's own reason is not known.
inline constexpr const char* kCannotStartPrinting = "The print job could not be started: no printer is ready.";

// The end of "Unregister"; %1 is the application's name.
inline constexpr const char* kSettingsRemoved = "The settings of %1 have been removed.";
inline constexpr const char* kSettingsNotRemoved = "The settings of %1 could not be removed.";
