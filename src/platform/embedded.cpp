#include "platform/embedded.h"

#include <algorithm>

namespace tavi {

/// One row of the table that cmake/Embed.cmake writes.
struct EmbeddedFile {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

extern "C" const EmbeddedFile embeddedFiles[];
extern "C" const unsigned embeddedFileCount;

namespace {

using Bytes = std::span<const unsigned char>;

unsigned twoBytesAt(Bytes bytes, std::size_t at) {
    return bytes[at] * 256U + bytes[at + 1];
}

Size sizeAt(Bytes bytes, std::size_t width, std::size_t height) {
    return {static_cast<double>(twoBytesAt(bytes, width)),
            static_cast<double>(twoBytesAt(bytes, height))};
}

Size pngSize(Bytes png) {
    return sizeAt(png, 18, 22);
}

Size jpegSize(Bytes jpeg) {
    constexpr unsigned startOfFrame = 0xFFC0;
    std::size_t segment = 2;
    while (twoBytesAt(jpeg, segment) != startOfFrame)
        segment += 2 + twoBytesAt(jpeg, segment + 2);
    return sizeAt(jpeg, segment + 7, segment + 5);
}

} // namespace

Bytes embeddedFile(std::string_view name) {
    const std::span sorted(embeddedFiles, embeddedFileCount);
    const auto found = std::ranges::lower_bound(
        sorted, name, {}, [](const EmbeddedFile& file) { return std::string_view(file.name); });
    if (found == sorted.end() || found->name != name)
        return {};
    return {found->begin, found->end};
}

std::optional<Size> EmbeddedMedia::pictureSize(std::string_view file) const {
    // Only the header is read: the pixels wait until the picture is drawn.
    const Bytes bytes = embeddedFile(file);
    if (!bytes.empty() && file.ends_with(".png"))
        return pngSize(bytes);
    if (!bytes.empty() && file.ends_with(".jpg"))
        return jpegSize(bytes);
    return std::nullopt;
}

} // namespace tavi
