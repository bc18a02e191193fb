// The program's resources, in the framework's resource types: the set the
// application hands to the framework at start-up, and its tables, each
// defined in the file named after it.
#pragma once

#include "framework/ResourceSet.h"

#include <span>

const ResourceSet& TintraxResources();

std::span<const StringResource> TintraxStrings();
std::span<const MenuResource> TintraxMenus();
std::span<const AcceleratorTable> TintraxAccelerators();
std::span<const DialogTemplate> TintraxDialogs();
std::span<const IconResource> TintraxIcons();
std::span<const VersionResource> TintraxVersions();
