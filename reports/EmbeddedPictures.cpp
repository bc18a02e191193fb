/*
 * Gives pictures with the same bytes one shared number and builds the style rules that show them.
 * ClassOf names a picture by its place in m_pictures, "i0" for the first, and AppendRules walks
 * that list under the same numbers. Call AppendRules after the last ClassOf, or a later picture's
 * class has no rule.
 */
#include "reports/EmbeddedPictures.h"

#include "reports/Base64.h"

#include <functional>
#include <string_view>

using namespace pictures;

namespace reports {

namespace {

std::string ClassName(std::size_t index)
{
    std::string name = "i";
    name += std::to_string(index);
    return name;
}

std::size_t HashOf(const std::vector<std::uint8_t>& bytes)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string EmbeddedPictures::ClassOf(const PngBytes& png)
{
    // Most pictures shared are one copy behind many pointers; looking the
    // copy up first spares hashing its bytes again.
    if (const auto known = m_byCopy.find(png.get()); known != m_byCopy.end())
        return ClassName(known->second);
    const std::size_t hash = HashOf(*png);
    // One past the end means "not found yet" and is also the index a new picture gets. Different
    // pictures can share a hash, so the bytes decide.
    std::size_t index = m_pictures.size();
    for (auto [at, end] = m_byHash.equal_range(hash); at != end; ++at)
        if (*m_pictures[at->second] == *png)
            index = at->second;
    if (index == m_pictures.size()) {
        m_pictures.push_back(png);
        m_byHash.emplace(hash, index);
    }
    m_byCopy.emplace(png.get(), index);
    return ClassName(index);
}

void EmbeddedPictures::AppendRules(std::string& style) const
{
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        style += '.';
        style += ClassName(i);
        style += "{background-image:url(\"data:image/png;base64,";
        AppendBase64(style, *m_pictures[i]);
        style += "\")}\n";
    }
}

}  // namespace reports
