/*
 * Decodes a JPEG held in memory into a 32-bit surface, shrinking it while decoding. The reader
 * binds a libjpeg decoder to the bytes, then goes through header, scale, start and rows in the
 * order the library demands. Library errors surface as exceptions, and the destructor frees the
 * decoder.
 */
#include "platform/picture_decoders.h"

#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

namespace tavi {
namespace {

constexpr unsigned eighths = 8;

/// The fewest eighths of `own` that still cover `wanted`, as the decoder rounds them.
unsigned scaleFor(JDIMENSION own, int wanted) {
    unsigned scale = 1;
    // For 1000 pixels and 300 wanted, 2 gives 250 and 3 gives 375, so 3. Stops at full size, so
    // nothing is enlarged.
    while (scale < eighths && (own * scale + eighths - 1) / eighths < static_cast<unsigned>(wanted))
        ++scale;
    return scale;
}

class JpegReader {
public:
    explicit JpegReader(std::span<const unsigned char> file) {
        info_.err = jpeg_std_error(&errors_);
        // Set before the decoder is created, since the default handler ends the process.
        errors_.error_exit = fail;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, file.data(), file.size());
    }
    // `info_` points to `errors_`, which a copy would still share.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    Surface read(PixelSize atLeast) {
        jpeg_read_header(&info_, TRUE);
        // The larger scale covers both sides. Reading the header resets these settings, so they
        // come after it.
        info_.scale_num = std::max(scaleFor(info_.image_width, atLeast.width),
                                   scaleFor(info_.image_height, atLeast.height));
        info_.scale_denom = eighths;
        info_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info_);
        Surface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info_.output_width),
                                                       static_cast<int>(info_.output_height), 32,
                                                       SDL_PIXELFORMAT_BGRA32));
        if (!surface)
            throw std::bad_alloc();
        while (info_.output_scanline < info_.output_height) {
            // Rows lie `pitch` bytes apart, which may exceed the width times four.
            JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                           static_cast<std::ptrdiff_t>(info_.output_scanline) * surface->pitch;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return surface;
    }

private:
    [[noreturn]] static void fail(j_common_ptr info) {
        char message[JMSG_LENGTH_MAX];
        info->err->format_message(info, message);
        throw std::runtime_error(message);
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
};

} // namespace

Surface readJpeg(std::span<const unsigned char> file, PixelSize atLeast) {
    return JpegReader(file).read(atLeast);
}

} // namespace tavi
