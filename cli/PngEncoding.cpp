#include "PngEncoding.h"

#include <QImage>

#include <spng.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace {

constexpr std::size_t kPaletteSize = 256;

// The picture as palette indices, one byte a pixel, rows without padding.
struct IndexedImage {
    std::vector<std::uint8_t> indices;
    spng_plte palette{};
};

// Gives each colour its palette index in the order the colours are met. An
// open-addressed table four times the palette's size keeps probes short.
class PaletteBuilder {
public:
    PaletteBuilder() { m_keys.fill(kEmpty); }

    // The colour's index, or nothing once a 257th colour turns up.
    std::optional<std::uint8_t> IndexOf(std::uint32_t rgb, spng_plte& palette)
    {
        for (std::size_t slot = Hash(rgb);; slot = (slot + 1) % kSlots) {
            if (m_keys[slot] == rgb)
                return m_values[slot];
            if (m_keys[slot] != kEmpty)
                continue;
            if (palette.n_entries == kPaletteSize)
                return std::nullopt;
            const auto index = static_cast<std::uint8_t>(palette.n_entries++);
            palette.entries[index] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 0};
            m_keys[slot] = rgb;
            m_values[slot] = index;
            return index;
        }
    }

private:
    static constexpr std::size_t kSlots = 4 * kPaletteSize;
    // No 24-bit colour has a bit above bit 23.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

    static std::size_t Hash(std::uint32_t rgb) { return (rgb * 2654435761u) >> 22; }

    std::array<std::uint32_t, kSlots> m_keys;
    std::array<std::uint8_t, kSlots> m_values{};
};

// The image in palette form, or nothing when it has more than 256 colours.
// Neighbouring pixels are mostly the same colour, so the last colour found
// is tried before the table.
std::optional<IndexedImage> ToIndexed(const QImage& image)
{
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    IndexedImage indexed;
    indexed.indices.resize(width * height);
    PaletteBuilder builder;
    std::uint32_t lastColour = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    std::uint8_t* out = indexed.indices.data();
    for (std::size_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t rgb = row[x] & 0xFFFFFFu;
            if (!haveLast || rgb != lastColour) {
                const std::optional<std::uint8_t> index = builder.IndexOf(rgb, indexed.palette);
                if (!index.has_value())
                    return std::nullopt;
                lastColour = rgb;
                lastIndex = *index;
                haveLast = true;
            }
            *out++ = lastIndex;
        }
    }
    return indexed;
}

// The image as 8-bit red, green and blue triples, rows without padding.
std::vector<std::uint8_t> ToRgb(const QImage& image)
{
    const auto width = static_cast<std::size_t>(image.width());
    std::vector<std::uint8_t> rgb(3 * width * static_cast<std::size_t>(image.height()));
    std::uint8_t* out = rgb.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            *out++ = static_cast<std::uint8_t>(qRed(row[x]));
            *out++ = static_cast<std::uint8_t>(qGreen(row[x]));
            *out++ = static_cast<std::uint8_t>(qBlue(row[x]));
        }
    }
    return rgb;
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

std::optional<std::vector<std::uint8_t>> Encode(const QImage& image, const IndexedImage* indexed,
    const std::vector<std::uint8_t>& rgb)
{
    const EncoderContext context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    if (context == nullptr)
        return std::nullopt;
    std::vector<std::uint8_t> file;
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width());
    header.height = static_cast<std::uint32_t>(image.height());
    header.bit_depth = 8;
    header.color_type = indexed != nullptr ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
    const std::vector<std::uint8_t>& pixels = indexed != nullptr ? indexed->indices : rgb;
    if (spng_set_png_stream(context.get(), AppendToFile, &file) != 0 || !ChooseCompression(context.get(), indexed != nullptr)
        || spng_set_ihdr(context.get(), &header) != 0)
        return std::nullopt;
    spng_plte palette{};
    if (indexed != nullptr) {
        palette = indexed->palette;
        if (spng_set_plte(context.get(), &palette) != 0)
            return std::nullopt;
    }
    if (spng_encode_image(context.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return std::nullopt;
    return file;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    try {
        const QImage opaque =
            image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
        if (opaque.isNull())
            return std::nullopt;
        if (const std::optional<IndexedImage> indexed = ToIndexed(opaque))
            return Encode(opaque, &*indexed, {});
        return Encode(opaque, nullptr, ToRgb(opaque));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
