#include "fuzz/CsvRecords.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";

// A quoted field from just after its opening quote; `at` ends after the
// closing quote. Nothing when the quote never closes.
std::optional<std::string> QuotedField(std::string_view text, std::size_t& at)
{
    std::string field;
    for (;;) {
        if (at >= text.size())
            return std::nullopt;
        const char c = text[at++];
        if (c != '"') {
            field += c;
            continue;
        }
        if (at < text.size() && text[at] == '"') {
            field += '"';
            ++at;
            continue;
        }
        return field;
    }
}

}  // namespace

std::optional<std::vector<CsvRecord>> StrictCsvRecords(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<CsvRecord> records;
    std::size_t at = 0;
    while (at < text.size()) {
        CsvRecord record;
        for (;;) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                ++at;
                std::optional<std::string> quoted = QuotedField(text, at);
                if (!quoted.has_value())
                    return std::nullopt;
                field = std::move(*quoted);
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
                    if (text[at] == '"')
                        return std::nullopt;  // a quote inside an unquoted field
                    field += text[at++];
                }
            }
            record.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            if (text.substr(at, kRecordEnd.size()) != kRecordEnd)
                return std::nullopt;  // a bare "\r" or "\n", or text after a quoted field
            at += kRecordEnd.size();
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}
