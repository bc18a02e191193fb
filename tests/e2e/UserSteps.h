// What the user does in the program's dialogs, as steps for a ModalUser.
#pragma once

#include "ModalUser.h"

#include <QString>

#include <utility>
#include <vector>

// Fields of the input dialog by their control ids, each with the text
// typed over it.
using Entries = std::vector<std::pair<unsigned, QString>>;

// Types each entry and presses Enter; when an entry is refused the dialog
// stays open, and the user gives up with Escape. `confirmed` tells whether
// Enter closed the dialog.
ModalUser::Steps EnterAndConfirm(Entries entries, bool& confirmed);

// Types the path into a file dialog's name box and presses Enter.
ModalUser::Steps ChooseFile(QString path);
