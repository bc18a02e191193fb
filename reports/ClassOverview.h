// The top of the class page: a table of the whole class, a row per student
// with each stage file's verdict in its colour, the diagnosis words and the
// score, failing students first; and the class's mistakes, each with how
// many students made it and who. Plain HTML: it needs no script to read.
#pragma once

#include "reports/ClassReport.h"

#include <cstddef>
#include <string>
#include <vector>

namespace reports {

// The folders' indexes in the order the page shows them: the students who
// need the teacher first (by their verdict's urgency, then the lower score),
// otherwise in the order given.
std::vector<std::size_t> OverviewOrder(const ClassReport& report);

// The anchor of the card of the folder given `index`-th.
std::string CardId(std::size_t index);

void AppendOverview(std::string& page, const ClassReport& report, const std::vector<std::size_t>& order);

// One mistake of the class and the students who made it.
struct ClassMistake {
    std::string what;  // "koncni.out: the same pixels in another order", "other-case"
    std::vector<std::size_t> folders;  // indexes, in the page's order
};

// Every mistake that at least one student made, the commonest first: each
// file's diagnosis words (or, without them, what explains the file and
// its verdict) and each folder's own words.
std::vector<ClassMistake> ClassMistakes(const ClassReport& report, const std::vector<std::size_t>& order);

void AppendMistakes(std::string& page, const ClassReport& report, const std::vector<std::size_t>& order);

}  // namespace reports
