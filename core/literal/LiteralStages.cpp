#include "LiteralStages.h"

#include "PlotPoint.h"
#include "Scene.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace {

// Makes the C locale this thread's locale while it lives, so a user's locale
// cannot turn the decimal point into a comma.
class CNumericLocale {
public:
    CNumericLocale()
        : m_locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr)))
        , m_previous(m_locale ? uselocale(m_locale) : nullptr)
    {
    }

    ~CNumericLocale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }

    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous;
};

// Closes the file and reports whether everything written reached it.
bool Finish(std::FILE* file)
{
    const bool written = !std::ferror(file);
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool WriteOutlineFileLiteral()
{
    const CNumericLocale locale;
    std::FILE* file = std::fopen("Tintrax.out", "w");
    if (!file)
        return false;
    for (std::int32_t i = 0; i < g_outlineCount; ++i) {
        const ScanPoint& point = g_outline[static_cast<std::size_t>(i)];
        PlotPoint(point.x, point.y, 0.0);
        std::fprintf(file, "%i, %i \n", point.x, point.y);
    }
    return Finish(file);
}

bool WriteIntensityFileLiteral()
{
    const CNumericLocale locale;
    std::FILE* file = std::fopen("int1.out", "w");
    if (!file)
        return false;
    std::fprintf(file, "\n Intenziteta ogljisca 1 I(%f,%f) = %f \n", g_vertex[1].x, g_vertex[1].y, g_intensity[1]);
    std::fprintf(file, "\n Intenziteta ogljisca 2 I(%f,%f) = %f \n", g_vertex[2].x, g_vertex[2].y, g_intensity[2]);
    std::fprintf(file, "\n Intenziteta ogljisca 3 I(%f,%f) = %f \n", g_vertex[3].x, g_vertex[3].y, g_intensity[3]);
    return Finish(file);
}

bool WriteSpanFileLiteral()
{
    const CNumericLocale locale;
    std::FILE* file = std::fopen("koncni.out", "w");
    if (!file)
        return false;
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        std::fprintf(file, " \t %i \t %i \t  %i \t %f   \n", i, span.x, span.y, span.intensity);
    }
    return Finish(file);
}
