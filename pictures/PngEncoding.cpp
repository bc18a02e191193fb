#include "pictures/PngEncoding.h"

#include <spng.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace pictures {

namespace {

constexpr std::size_t kPaletteSize = 256;

// Where the run of `colour` that goes on at x ends. Eight pixels are
// compared at a time, which the compiler does in vector registers.
std::size_t RunEnd(const std::uint32_t* row, std::size_t x, std::size_t width, std::uint32_t colour)
{
    constexpr std::size_t kBlock = 8;
    for (; x + kBlock <= width; x += kBlock) {
        std::uint32_t differs = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            differs |= row[x + k] ^ colour;
        if (differs != 0)
            break;
    }
    while (x < width && row[x] == colour)
        ++x;
    return x;
}

// Gives each colour its palette index in the order the colours are met. An
// open-addressed table four times the palette's size keeps probes short.
class PaletteBuilder {
public:
    PaletteBuilder() { m_keys.fill(kEmpty); }

    const spng_plte& Palette() const { return m_palette; }

    // The colour's index, or nothing once a 257th colour turns up.
    std::optional<std::uint8_t> IndexOf(std::uint32_t rgb)
    {
        for (std::size_t slot = Hash(rgb);; slot = (slot + 1) % kSlots) {
            if (m_keys[slot] == rgb)
                return m_values[slot];
            if (m_keys[slot] != kEmpty)
                continue;
            if (m_palette.n_entries == kPaletteSize)
                return std::nullopt;
            const auto index = static_cast<std::uint8_t>(m_palette.n_entries++);
            m_palette.entries[index] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 0};
            m_keys[slot] = rgb;
            m_values[slot] = index;
            return index;
        }
    }

    // Indexes one row into `out` (when not null); false on a 257th colour.
    // The row is taken a run of one colour at a time: the shaded pictures
    // are runs of tens of pixels and rows of background.
    bool IndexRow(const std::uint32_t* row, std::size_t width, std::uint8_t* out)
    {
        for (std::size_t x = 0; x < width;) {
            const std::uint32_t colour = row[x];
            const std::optional<std::uint8_t> index = IndexOf(colour & 0xFFFFFFu);
            if (!index.has_value())
                return false;
            const std::size_t end = RunEnd(row, x + 1, width, colour);
            if (out != nullptr)
                std::memset(out + x, *index, end - x);
            x = end;
        }
        return true;
    }

private:
    static constexpr std::size_t kSlots = 4 * kPaletteSize;
    // No 24-bit colour has a bit above bit 23.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    static std::size_t Hash(std::uint32_t rgb) { return (rgb * 2654435761u) >> 22; }

    std::array<std::uint32_t, kSlots> m_keys;
    std::array<std::uint8_t, kSlots> m_values{};
    spng_plte m_palette{};
};

// The palette of the whole image, or nothing when it has more than 256
// colours. Indexing every row once finds every colour; the rows themselves
// are indexed again as they are encoded, so no indexed copy of the whole
// picture is kept.
std::optional<PaletteBuilder> FindPalette(const PixelRows& rows)
{
    PaletteBuilder builder;
    for (std::size_t y = 0; y < rows.height; ++y)
        if (!builder.IndexRow(rows.first + y * rows.stride, rows.width, nullptr))
            return std::nullopt;
    return builder;
}

void RgbRow(const std::uint32_t* row, std::size_t width, std::uint8_t* out)
{
    for (std::size_t x = 0; x < width; ++x) {
        *out++ = static_cast<std::uint8_t>(row[x] >> 16);
        *out++ = static_cast<std::uint8_t>(row[x] >> 8);
        *out++ = static_cast<std::uint8_t>(row[x]);
    }
}

int AppendToFile(spng_ctx*, void* user, void* bytes, std::size_t length)
{
    auto& file = *static_cast<std::vector<std::uint8_t>*>(user);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    try {
        file.insert(file.end(), first, first + length);
    } catch (const std::bad_alloc&) {
        return SPNG_IO_ERROR;
    }
    return 0;
}

using EncoderContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// Deflate's fastest level with run-length matches only: a row of one colour
// becomes a few bytes all the same, which that finds at once. Indexed rows
// are left unfiltered, as palette indices have no order to take
// differences in; RGB rows take the difference to the left neighbour, so
// that a run of one colour is a run of zeros.
bool ChooseCompression(spng_ctx* context, bool indexed)
{
    return spng_set_option(context, SPNG_IMG_COMPRESSION_LEVEL, 1) == 0
        && spng_set_option(context, SPNG_IMG_COMPRESSION_STRATEGY, Z_RLE) == 0
        && spng_set_option(context, SPNG_FILTER_CHOICE, indexed ? SPNG_FILTER_CHOICE_NONE : SPNG_FILTER_CHOICE_SUB) == 0;
}

// Writes the header (and the palette, if any) and readies the encoder for
// the rows.
bool StartImage(spng_ctx* context, const PixelRows& rows, PaletteBuilder* palette, std::vector<std::uint8_t>& file)
{
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(rows.width);
    header.height = static_cast<std::uint32_t>(rows.height);
    header.bit_depth = 8;
    header.color_type = palette != nullptr ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_png_stream(context, AppendToFile, &file) != 0 || !ChooseCompression(context, palette != nullptr)
        || spng_set_ihdr(context, &header) != 0)
        return false;
    if (palette != nullptr) {
        spng_plte entries = palette->Palette();
        if (spng_set_plte(context, &entries) != 0)
            return false;
    }
    return spng_encode_image(context, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) == 0;
}

std::optional<std::vector<std::uint8_t>> Encode(const PixelRows& rows, std::optional<PaletteBuilder>& palette)
{
    const EncoderContext context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    std::vector<std::uint8_t> file;
    if (context == nullptr || !StartImage(context.get(), rows, palette ? &*palette : nullptr, file))
        return std::nullopt;
    const std::size_t width = rows.width;
    std::vector<std::uint8_t> row(palette ? width : 3 * width);
    for (std::size_t y = 0; y < rows.height; ++y) {
        const std::uint32_t* pixels = rows.first + y * rows.stride;
        if (palette)
            palette->IndexRow(pixels, width, row.data());
        else
            RgbRow(pixels, width, row.data());
        // The last row finishes the image and says so.
        const int status = spng_encode_row(context.get(), row.data(), row.size());
        if (status != 0 && !(status == SPNG_EOI && y + 1 == rows.height))
            return std::nullopt;
    }
    return file;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelRows& rows)
{
    if (rows.first == nullptr || rows.width == 0 || rows.height == 0)
        return std::nullopt;
    try {
        std::optional<PaletteBuilder> palette = FindPalette(rows);
        return Encode(rows, palette);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

PngBytes SharedPng(const PixelRows& rows)
{
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(rows).value_or(std::vector<std::uint8_t>{}));
}

}  // namespace pictures
