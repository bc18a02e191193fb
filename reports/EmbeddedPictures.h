// The pictures of a page, each held once: a picture that many cards show
// (the reference, or the same picture of many students) is one rule of the
// style sheet, a class holding its data: URI, and every card that shows it
// names the class. A page of many agreeing students then grows by a few
// lines of text per student and not by a picture each.
#pragma once

#include "reports/ClassReport.h"

#include <cstddef>
#include <unordered_map>
#include <string>
#include <vector>

namespace reports {

class EmbeddedPictures {
public:
    // The class that shows `png`: the same for the same bytes, however many
    // copies of them there are.
    std::string ClassOf(const pictures::PngBytes& png);

    // One rule per picture taken in, in the order they were.
    void AppendRules(std::string& style) const;

private:
    std::unordered_map<const std::vector<std::uint8_t>*, std::size_t> m_byCopy;
    std::unordered_multimap<std::size_t, std::size_t> m_byHash;  // a picture's hash, its index
    std::vector<pictures::PngBytes> m_pictures;  // each kept alive while the page names it
};

}  // namespace reports
