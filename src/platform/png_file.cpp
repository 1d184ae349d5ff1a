/*
 * Decodes a PNG held in memory into an SDL surface of palette indices, RGB or RGBA, a byte to each
 * channel or index. The reader owns libpng's two structures and feeds them from a span that
 * shrinks as bytes are taken. Reading has a fixed order: header, choice of conversions, update of
 * the info, and only then the surface and its rows. Errors leave as exceptions.
 */
#include "platform/picture_decoders.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tavi {
namespace {

using Bytes = std::span<const unsigned char>;

class PngReader {
public:
    explicit PngReader(Bytes file)
        : rest_(file), png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (!info_)
            throw std::bad_alloc();
        png_set_read_fn(png_, this, take);
        // Our own files, embedded whole: checksums would only cost a fifth of the time.
        png_set_crc_action(png_, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    // A copy would destroy the same structures twice, and libpng keeps a pointer to this very
    // object for `take`.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    Surface read() {
        png_read_info(png_, info_);
        const Uint32 format = expand();
        // Applies the conversions asked for in `expand`, so that libpng writes rows in the layout
        // of `format`.
        png_read_update_info(png_, info_);
        Surface surface(SDL_CreateRGBSurfaceWithFormat(
            0, png_get_image_width(png_, info_), png_get_image_height(png_, info_), 32, format));
        if (!surface)
            throw std::bad_alloc();
        if (format == SDL_PIXELFORMAT_INDEX8)
            copyPalette(*surface->format->palette);
        // Rows are addressed by pitch, since SDL may pad them: 5 RGB pixels take 15 bytes but a
        // pitch of 16.
        std::vector<png_bytep> rows;
        for (int y = 0; y < surface->h; ++y)
            rows.push_back(static_cast<png_bytep>(surface->pixels) + y * surface->pitch);
        png_read_image(png_, rows.data());
        return surface;
    }

private:
    // Libpng requires that its error handler does not return.
    [[noreturn]] static void fail(png_structp, png_const_charp message) {
        throw std::runtime_error(message);
    }

    static void take(png_structp png, png_bytep into, png_size_t length) {
        Bytes& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
        // Checked before copying: with 10 bytes left, a request for 8 leaves 2, and a following
        // one for 4 fails.
        if (length > rest.size())
            fail(png, "a picture ends early");
        std::copy_n(rest.begin(), length, into);
        rest = rest.subspan(length);
    }

    /// Asks for a byte a channel, and gives the format that the rows then have.
    Uint32 expand() {
        png_set_strip_16(png_);
        // Gives palette indices of 1, 2 or 4 bits a byte each.
        png_set_packing(png_);
        const png_byte type = png_get_color_type(png_, info_);
        // Leaves before the transparency step below, as an indexed picture keeps its opacities in
        // the palette.
        if (type == PNG_COLOR_TYPE_PALETTE)
            return SDL_PIXELFORMAT_INDEX8;
        if (!(type & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(png_);
        const bool keyed = png_get_valid(png_, info_, PNG_INFO_tRNS);
        if (keyed)
            png_set_tRNS_to_alpha(png_);
        // `type` describes the file before conversion, so a transparent key colour has to be asked
        // about separately: plain grey becomes RGB24, keyed grey RGBA32.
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
        // The file may list fewer opacities than colours, or none. With 16 colours and 3
        // opacities, entries 3 to 15 become opaque.
        for (int i = 0; i < count && i < palette.ncolors; ++i)
            palette.colors[i] = {colours[i].red, colours[i].green, colours[i].blue,
                                 i < opacityCount ? opacities[i] : Uint8{255}};
    }

    Bytes rest_;
    png_structp png_;
    png_infop info_;
};

} // namespace

Surface readPng(Bytes file) {
    return PngReader(file).read();
}

} // namespace tavi
