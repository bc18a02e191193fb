// Leaks one list made by glibc's argz_add_sep, as glibc itself does with
// the LOCPATH it parses and keeps for the life of the process. The
// suppression test runs it to show that tests/lsan.supp silences exactly
// that leak, however the sanitizer names glibc's frame.
#include <argz.h>

#include <cstddef>

namespace {

// Out of line, so no pointer to the list is left in main's frame when the
// leak check runs at exit.
__attribute__((noinline)) void LeakOneList()
{
    char* list = nullptr;
    std::size_t length = 0;
    argz_add_sep(&list, &length, "/usr/lib/locale:/nowhere", ':');
}

}  // namespace

int main()
{
    LeakOneList();
    return 0;
}
