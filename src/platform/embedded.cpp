/*
 * Looks up files built into the executable by binary search, so the table must be sorted by name
 * in byte order.
 */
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

std::span<const unsigned char> embeddedFile(std::string_view name) {
    const std::span sorted(embeddedFiles, embeddedFileCount);
    const auto found = std::ranges::lower_bound(
        sorted, name, {}, [](const EmbeddedFile& file) { return std::string_view(file.name); });
    // For an unknown name the search stops at the next greater one or the end.
    if (found == sorted.end() || found->name != name)
        return {};
    return {found->begin, found->end};
}

} // namespace tavi
