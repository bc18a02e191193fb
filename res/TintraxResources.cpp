#include "res/TintraxResources.h"

const ResourceSet& TintraxResources()
{
    // Built on first use, which may come before main: the application
    // object is static and reads its name from the string table.
    static const ResourceSet resources{
        .strings = TintraxStrings(),
        .menus = TintraxMenus(),
        .accelerators = TintraxAccelerators(),
        .dialogs = TintraxDialogs(),
        .icons = TintraxIcons(),
        .versions = TintraxVersions(),
    };
    return resources;
}
