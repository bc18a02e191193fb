// Reads a fuzzer's input front to back. Past the end it yields zero bytes,
// so a short input is still a whole input that simply ends early.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool AtEnd() const { return m_offset >= m_size; }

    std::uint8_t NextByte() { return AtEnd() ? 0 : m_data[m_offset++]; }

    // Eight bytes taken as the bit pattern of a real, so NaNs with any
    // payload, infinities, denormals and -0.0 all arrive as they are.
    double NextReal()
    {
        std::array<std::uint8_t, 8> bytes{};
        for (std::uint8_t& byte : bytes)
            byte = NextByte();
        return std::bit_cast<double>(bytes);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};
