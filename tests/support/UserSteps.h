// What the user does in the program's dialogs, as steps for a ModalDriver.
#pragma once

#include "tests/support/ModalDriver.h"

#include <QString>

#include <utility>
#include <vector>

class QLineEdit;

// Fields of the input dialog by their control ids, each with the text
// typed over it.
using Entries = std::vector<std::pair<unsigned, QString>>;

// The input dialog's edit with this control id, found in the open window;
// null when the window is not the input dialog.
QLineEdit* InputEdit(QDialog& dialog, unsigned id);

// A file dialog's name box; null when the window is not a file dialog.
QLineEdit* FileNameEdit(QDialog& dialog);

// Types each entry and presses Enter; when an entry is refused the dialog
// stays open, and the user gives up with Escape. `confirmed` tells whether
// Enter closed the dialog.
ModalDriver::Steps EnterAndConfirm(Entries entries, bool& confirmed);

// Types the path into a file dialog's name box and presses Enter.
ModalDriver::Steps ChooseFile(QString path);
