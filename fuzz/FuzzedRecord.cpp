/*
 * Turns fuzzer input into a record and a record back into bytes, both in the order of
 * kRecordFields, so that the bytes and the fields keep one layout.
 */
#include "fuzz/FuzzedRecord.h"

#include <cstring>
#include <limits>

namespace {

using Limits = std::numeric_limits<double>;

// Mutating raw bits rarely lands exactly on a boundary; these are the
// boundaries, offered directly.
constexpr std::array<double, 32> kSpecialReals = {
    0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 0.51, -10.7,
    Limits::quiet_NaN(), -Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
    Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
    2147483647.0, 2147483648.0, -2147483649.0, 4294967296.0,
    3.0e9, 4503599627370495.5, 9007199254740991.0, 9007199254740992.0,
    -9007199254740992.0, 9223372036854775808.0, 49999.0, 49998.5,
    100000.0, 8388607.5, 16777216.0, 1e9,
};

}  // namespace

InputRecord ReadRecord(ByteReader& reader)
{
    InputRecord record;
    for (double InputRecord::*field : kRecordFields)
        record.*field = reader.NextReal();
    return record;
}

std::array<std::uint8_t, 8 * kRecordFields.size()> RecordBytes(const InputRecord& record)
{
    std::array<std::uint8_t, 8 * kRecordFields.size()> bytes{};
    // Copying the representation keeps a NaN's payload and the sign of zero; y1, field 3, fills
    // bytes 24 to 31 in the host's byte order.
    for (std::size_t i = 0; i < kRecordFields.size(); ++i)
        std::memcpy(&bytes[8 * i], &(record.*kRecordFields[i]), 8);
    return bytes;
}

double SpecialReal(std::uint8_t choice)
{
    // The 32 entries divide the 256 byte values evenly, eight to an entry: 33 gives index 1, which
    // is -0.0.
    return kSpecialReals[choice % kSpecialReals.size()];
}
