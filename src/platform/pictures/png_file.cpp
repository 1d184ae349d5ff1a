/*
 * Decodes a PNG held in memory one row at a time through libpng, which fetches its input by
 * calling take. openPng builds the decoder and then starts it, which reads the header and settles
 * the row format; surface and next rely on that format. Rows keep palette indexes where the file
 * has them, and otherwise become RGB or RGBA with a byte a channel. newSurface, at the end, makes
 * the room for rows of either decoder.
 */
#include "platform/pictures/picture_decoders.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace tavi {
namespace {

using Bytes = std::span<const unsigned char>;

class PngDecoder : public RowDecoder {
public:
    explicit PngDecoder(Bytes file)
        : rest_(file), png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (!info_)
            throw std::bad_alloc();
        // libpng keeps this pointer and hands it back to take, so the decoder must stay at one
        // address and cannot be copied.
        png_set_read_fn(png_, this, take);
        // Our own files, embedded whole: checksums would only cost a fifth of the time.
        png_set_crc_action(png_, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        // This is the checksum inside the compressed data, apart from those of the chunks.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    void start() {
        png_read_info(png_, info_);
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE)
            fail(png_, "an interlaced picture cannot be read a row at a time");
        // The conversions must be asked for after the header is read and before the update below,
        // which makes them take effect.
        format_ = expand();
        png_read_update_info(png_, info_);
    }

    PixelSize size() const override {
        return {static_cast<int>(png_get_image_width(png_, info_)),
                static_cast<int>(png_get_image_height(png_, info_))};
    }

    Surface surface(int rows) const override {
        Surface surface = newSurface(size().width, rows, format_);
        if (format_ == SDL_PIXELFORMAT_INDEX8)
            copyPalette(*surface->format->palette);
        return surface;
    }

    void next(void* into) override { png_read_row(png_, static_cast<png_bytep>(into), nullptr); }

private:
    [[noreturn]] static void fail(png_structp, png_const_charp message) {
        throw std::runtime_error(message);
    }

    static void take(png_structp png, png_bytep into, png_size_t length) {
        Bytes& rest = static_cast<PngDecoder*>(png_get_io_ptr(png))->rest_;
        // Checked before copying, so a file cut short throws instead of being read past its end.
        if (length > rest.size())
            fail(png, "a picture ends early");
        std::copy_n(rest.begin(), length, into);
        rest = rest.subspan(length);
    }

    /// Asks for a byte a channel, and gives the format that the rows then have.
    Uint32 expand() {
        png_set_strip_16(png_);
        // Spreads pixels of less than a byte over whole bytes: eight pixels of one bit come as
        // eight bytes, not one.
        png_set_packing(png_);
        const png_byte type = png_get_color_type(png_, info_);
        // Returns before the transparency is expanded, since the opacities of a palette go into
        // the surface's own palette.
        if (type == PNG_COLOR_TYPE_PALETTE)
            return SDL_PIXELFORMAT_INDEX8;
        // Grey becomes three equal channels, so that two formats are enough for everything without
        // a palette.
        if (!(type & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(png_);
        const bool keyed = png_get_valid(png_, info_, PNG_INFO_tRNS);
        if (keyed)
            png_set_tRNS_to_alpha(png_);
        return keyed || type & PNG_COLOR_MASK_ALPHA ? SDL_PIXELFORMAT_RGBA32
                                                    : SDL_PIXELFORMAT_RGB24;
    }

    void copyPalette(SDL_Palette& palette) const {
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(png_, info_, &colours, &count);
        png_bytep opacities = nullptr;
        int opacityCount = 0;
        png_get_tRNS(png_, info_, &opacities, &opacityCount, nullptr);
        // The list of opacities may be shorter than the palette, or missing, and the colours
        // beyond it are solid: with 16 colours and 3 opacities, entries 3 to 15 get 255.
        for (int i = 0; i < count && i < palette.ncolors; ++i)
            palette.colors[i] = {colours[i].red, colours[i].green, colours[i].blue,
                                 i < opacityCount ? opacities[i] : Uint8{255}};
    }

    Bytes rest_;
    png_structp png_;
    png_infop info_;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
};

} // namespace

std::unique_ptr<RowDecoder> openPng(Bytes file) {
    auto decoder = std::make_unique<PngDecoder>(file);
    // Started after construction, so that if reading the header throws, the destructor still runs
    // and frees libpng's structures.
    decoder->start();
    return decoder;
}

Surface newSurface(int width, int rows, Uint32 format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, rows, 32, format));
    if (!surface)
        throw std::bad_alloc();
    return surface;
}

} // namespace tavi
