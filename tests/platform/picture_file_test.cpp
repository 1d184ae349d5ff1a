/*
 * Checks each short cut against the slower way to the same answer: solidity told from a file
 * against the decoded pixels, and a JPEG loaded near the wanted size against the whole one
 * resized. The pictures come from the embedded files, and difference() turns two bitmaps into the
 * figures that are held to a limit. The last test is apart from these and runs jobs on Workers.
 */
#include "harness/matchers.h"
#include "platform/picture_file.h"
#include "platform/workers.h"

#include <cstdlib>

namespace tavi {
namespace {

TEST(PictureFile, TellsFromTheHeaderAloneWhetherAPictureIsSolid) {
    for (const char* name : {"shell/back.jpg", "story/fond.png", "story/lueur7.png", "stage/up.png",
                             "menu/taviWarm1.png", "shell/icon.png"}) {
        const auto file = embeddedFile(name);
        const Bitmap decoded = Bitmap::decode(file, inPixels(sizeOfPicture(file)), true);
        EXPECT_EQ(opaquePicture(file), decoded.opaque()) << name;
    }
}

/// The largest difference of a channel, and the mean one.
std::pair<int, double> difference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    long total = 0;
    for (std::size_t i = 0; i < one.pixels().size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // Both channels become int before they are subtracted, as 0x10 less 0x20 would wrap
            // round in unsigned arithmetic.
            const int apart = std::abs(static_cast<int>(one.pixels()[i] >> shift & 0xFF) -
                                       static_cast<int>(other.pixels()[i] >> shift & 0xFF));
            largest = std::max(largest, apart);
            total += apart;
        }
    return {largest, static_cast<double>(total) / static_cast<double>(one.pixels().size() * 4)};
}

TEST(PictureFile, AJpegDecodedSmallerLooksAsIfReducedAfterwards) {
    const auto file = embeddedFile("shell/back.jpg");
    const PixelSize own = inPixels(sizeOfPicture(file));
    for (const PixelSize wanted : {PixelSize{640, 960}, {353, 571}, {1080, 1620}, own}) {
        const Surface partly = loadPicture(file, wanted);
        EXPECT_GE(partly->w, wanted.width);
        EXPECT_GE(partly->h, wanted.height);
        // Smaller decodes come in steps of an eighth of the own size, so only a width of at most
        // seven eighths must give one. The own size itself never gets here.
        if (wanted.width <= own.width * 7 / 8) {
            EXPECT_LT(partly->w, own.width) << wanted.width;
        }

        const Bitmap reduced = Bitmap(*loadPicture(file)).resized(wanted);
        const auto [largest, mean] = difference(Bitmap::decode(file, wanted, true), reduced);
        EXPECT_LT(largest, 48) << wanted.width;
        EXPECT_LT(mean, 1.5) << wanted.width;
    }
}

TEST(Workers, GiveEachResultOrFailureToWhoeverWaitsForIt) {
    Workers workers(2);
    std::vector<std::shared_future<int>> results;
    for (int i = 0; i < 20; ++i)
        results.push_back(workers.run([i] { return i * i; }));
    // The job throws on another thread; its future keeps the exception until get() throws it
    // again.
    const auto failure = workers.run([]() -> int { throw std::runtime_error("broken picture"); });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

} // namespace
} // namespace tavi
