/*
 * Decodes a JPEG held in memory one row at a time, letting libjpeg shrink it on the way. openJpeg
 * builds the decoder and then starts it, which reads the header, picks the scale and fixes the
 * output size; size, surface and next count on that. libjpeg reads the file's bytes in place, so
 * they must outlive the decoder.
 */
#include "platform/pictures/picture_decoders.h"

#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

namespace tavi {
namespace {

constexpr unsigned eighths = 8;

/// The fewest eighths of `own` that still cover `wanted`, as the decoder rounds them.
unsigned scaleFor(JDIMENSION own, int wanted) {
    // An own side of 1000 with 300 wanted gives 125, 250, then 375, so three eighths. A side
    // wanted larger than its own stops at 8, the full size.
    unsigned scale = 1;
    while (scale < eighths && (own * scale + eighths - 1) / eighths < static_cast<unsigned>(wanted))
        ++scale;
    return scale;
}

class JpegDecoder : public RowDecoder {
public:
    explicit JpegDecoder(std::span<const unsigned char> file) {
        info_.err = jpeg_std_error(&errors_);
        // libjpeg's stock handler ends the process, and a handler must not return, so this one
        // throws.
        errors_.error_exit = fail;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, file.data(), file.size());
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() override { jpeg_destroy_decompress(&info_); }

    void start(PixelSize atLeast) {
        jpeg_read_header(&info_, TRUE);
        // The larger scale serves both sides, which keeps the proportions. It must be set between
        // reading the header and starting.
        info_.scale_num = std::max(scaleFor(info_.image_width, atLeast.width),
                                   scaleFor(info_.image_height, atLeast.height));
        info_.scale_denom = eighths;
        info_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info_);
    }

    PixelSize size() const override {
        return {static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)};
    }

    Surface surface(int rows) const override {
        return newSurface(size().width, rows, SDL_PIXELFORMAT_BGRA32);
    }

    /// Blue, green, red and a full opacity are what a Bitmap holds, read as one number.
    bool likeBitmap() const override { return true; }

    void next(void* into) override {
        JSAMPROW row = static_cast<JSAMPROW>(into);
        jpeg_read_scanlines(&info_, &row, 1);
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

std::unique_ptr<RowDecoder> openJpeg(std::span<const unsigned char> file, PixelSize atLeast) {
    auto decoder = std::make_unique<JpegDecoder>(file);
    decoder->start(atLeast);
    return decoder;
}

} // namespace tavi
