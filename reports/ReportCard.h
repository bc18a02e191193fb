// A folder's card on the class page and on the student's own page: its
// verdicts and counts, what explains each file's differences, its pictures
// and the first differences with the "FILE:LINE:" the text report names.
// A folder that agrees gets a small card of a few lines, without pictures.
#pragma once

#include "reports/ClassReport.h"
#include "reports/EmbeddedPictures.h"

#include <string>

namespace reports {

// `id` is the card's anchor, which the overview links to.
void AppendCard(std::string& page, const FolderReport& folder, const std::string& id, EmbeddedPictures& pictures);

// What the difference picture's colours mean.
void AppendPixelLegend(std::string& page);

}  // namespace reports
