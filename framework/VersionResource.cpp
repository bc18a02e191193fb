/*
 * Searches a record's texts in order, case-sensitively; the first matching key wins.
 */
#include "framework/VersionResource.h"

#include <cstring>

const char* VersionResource::Find(const char* key) const
{
    for (const VersionString& each : strings)
        if (std::strcmp(each.key, key) == 0)
            return each.value;
    return nullptr;
}
