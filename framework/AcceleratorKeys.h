// Accelerator entries as Qt key sequences.
#pragma once

#include <QKeySequence>

struct AcceleratorEntry;

// The key sequence an entry stands for; empty for a key that has no Qt
// counterpart.
QKeySequence KeySequenceOf(const AcceleratorEntry& entry);
