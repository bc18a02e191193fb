/*
 * Holds the one resource set that every lookup here searches. A handover replaces the spans but
 * copies no table, so later lookups read the new tables while pointers found earlier still point
 * into the old ones.
 */
#include "framework/ResourceSet.h"

namespace {

ResourceSet& CurrentResources()
{
    // Built on first use, so even a lookup during static initialisation finds empty tables.
    static ResourceSet resources;
    return resources;
}

}  // namespace

void AfxSetResources(const ResourceSet& resources)
{
    CurrentResources() = resources;
}

const ResourceSet& AfxGetResources()
{
    return CurrentResources();
}

const char* AfxFindString(unsigned id)
{
    const StringResource* entry = FindResource(AfxGetResources().strings, id);
    return entry != nullptr ? entry->text : nullptr;
}

const MenuResource* AfxFindMenu(unsigned id)
{
    return FindResource(AfxGetResources().menus, id);
}

const AcceleratorTable* AfxFindAccelerators(unsigned id)
{
    return FindResource(AfxGetResources().accelerators, id);
}

const DialogTemplate* AfxFindDialogTemplate(unsigned id)
{
    return FindResource(AfxGetResources().dialogs, id);
}

const IconResource* AfxFindIcon(unsigned id)
{
    return FindResource(AfxGetResources().icons, id);
}

const VersionResource* AfxFindVersion(unsigned id)
{
    return FindResource(AfxGetResources().versions, id);
}
