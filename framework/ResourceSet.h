// The program's resources as the framework sees them: one set of tables,
// handed over by the program at start-up. The framework knows no resource
// of its own; every lookup by number reads the set it was given.
#pragma once

#include "framework/AcceleratorResource.h"
#include "framework/DialogTemplate.h"
#include "framework/IconResource.h"
#include "framework/MenuResource.h"
#include "framework/StringResource.h"
#include "framework/VersionResource.h"

#include <algorithm>
#include <span>

struct ResourceSet {
    std::span<const StringResource> strings{};
    std::span<const MenuResource> menus{};
    std::span<const AcceleratorTable> accelerators{};
    std::span<const DialogTemplate> dialogs{};
    std::span<const IconResource> icons{};
    std::span<const VersionResource> versions{};
};

// Hands the program's resources to the framework. The tables must outlive
// every lookup; a program's tables are constants, so they do. Before the
// first handover every table is empty.
void AfxSetResources(const ResourceSet& resources);
const ResourceSet& AfxGetResources();

// The resource with this number in one of the set's tables, or null when the
// table has none.
template <class Resource>
const Resource* FindResource(std::span<const Resource> table, unsigned id)
{
    const auto found = std::ranges::find(table, id, &Resource::id);
    return found != table.end() ? &*found : nullptr;
}
