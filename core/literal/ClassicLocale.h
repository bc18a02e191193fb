// What the plain file writers share: printf under the C locale, and closing
// a FILE* with a verdict.
#pragma once

#include <cstdio>
#include <locale.h>

namespace core {

// Makes the C locale this thread's locale while it lives, so a user's locale
// cannot turn the decimal point into a comma.
class ClassicLocaleScope {
public:
    ClassicLocaleScope()
        : m_locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)))
        , m_previous(m_locale ? uselocale(m_locale) : nullptr)
    {
    }

    ~ClassicLocaleScope()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }

    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous;
};

// Closes the file and reports whether everything written reached it.
inline bool FinishFile(std::FILE* file)
{
    const bool written = !std::ferror(file);
    return std::fclose(file) == 0 && written;
}

}  // namespace core
