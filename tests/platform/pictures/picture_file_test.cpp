/*
 * Holds the decoding of embedded pictures to what the whole picture gives, and to failing cleanly
 * when bytes are missing. Bitmap::decode goes straight to a wanted size, while loadPicture
 * followed by resized takes the long way, and difference() measures how far apart they end.
 * PictureRows is asked only for the size it would decode at. The last test has jobs on a JobQueue
 * hand back values and an exception through futures.
 */
#include "harness/matchers.h"
#include "platform/embedded.h"
#include "platform/job_queue.h"
#include "platform/pictures/picture_file.h"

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
    // The second bitmap is read at the first one's indices, so both must have the same size.
    for (std::size_t i = 0; i < one.pixels().size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int apart = std::abs(static_cast<int>(one.pixels()[i] >> shift & 0xFF) -
                                       static_cast<int>(other.pixels()[i] >> shift & 0xFF));
            largest = std::max(largest, apart);
            total += apart;
        }
    // The mean is taken over four channels a pixel, alpha among them, so an opaque picture's equal
    // alphas bring it down.
    return {largest, static_cast<double>(total) / static_cast<double>(one.pixels().size() * 4)};
}

TEST(PictureFile, ADecodedCopyLooksLikeTheWholePictureResized) {
    // Odd sizes too, so that bands and decoded rows fall unevenly.
    const struct {
        const char* name;
        PixelSize wanted;
    } cases[]{
        {"shell/back.jpg", {640, 960}},   {"shell/back.jpg", {353, 571}},
        {"shell/back.jpg", {1080, 1620}}, {"story/fond.png", {640, 960}},
        {"story/fond.png", {1001, 1333}}, {"stage/up.png", {37, 29}},
        {"stage/up.png", {701, 523}},     {"story/lueur7.png", {300, 200}},
    };
    for (const auto& [name, wanted] : cases) {
        const auto file = embeddedFile(name);
        // Rounding may differ between the two ways, so the bytes need not be equal. The largest
        // difference finds a single misplaced row or edge, the mean a slight shift over the whole
        // picture.
        const auto [largest, mean] = difference(Bitmap::decode(file, wanted, true),
                                                Bitmap(*loadPicture(file)).resized(wanted));
        EXPECT_LT(largest, 16) << name << " at " << wanted.width;
        EXPECT_LT(mean, 0.2) << name << " at " << wanted.width;
    }
}

TEST(PictureFile, AJpegIsDecodedNoLargerThanItIsWanted) {
    const auto file = embeddedFile("shell/back.jpg");
    const PixelSize own = inPixels(sizeOfPicture(file));
    for (const PixelSize wanted : {PixelSize{640, 960}, {353, 571}, {1080, 1620}, own}) {
        // One scale serves both sides, so the side that needs more decides it and the other may
        // overshoot; one close side is enough. A picture 800 wide wanted at 350 may decode at 400,
        // within 350 + 100 + 1, but not at 500.
        const PixelSize decoded = PictureRows(file, wanted).size();
        EXPECT_GE(decoded.width, wanted.width);
        EXPECT_GE(decoded.height, wanted.height);
        // One eighth less would not have covered it.
        EXPECT_TRUE(decoded.width <= wanted.width + own.width / 8 + 1 ||
                    decoded.height <= wanted.height + own.height / 8 + 1)
            << decoded.width << " x " << decoded.height;
    }
}

TEST(PictureFile, ABrokenPictureFailsInsteadOfShowingGarbage) {
    for (const auto& [name, kept] :
         {std::pair{"stage/up.png", 0.5}, {"shell/back.jpg", 0.001}, {"stage/up.png", 0.0}}) {
        const auto whole = embeddedFile(name);
        // The product is cut to whole bytes, so 0.001 of 5500 bytes keeps 5, and 0.0 leaves an
        // empty span.
        const auto cut =
            whole.first(static_cast<std::size_t>(kept * static_cast<double>(whole.size())));
        EXPECT_THROW(Bitmap::decode(cut, {40, 40}, true), std::runtime_error) << name;
    }
}

TEST(JobQueue, GiveEachResultOrFailureToWhoeverWaitsForIt) {
    JobQueue queue(2);
    std::vector<std::shared_future<int>> results;
    for (int i = 0; i < 20; ++i)
        results.push_back(queue.run([i] { return i * i; }));
    // The return type is written out because a lambda that only throws would otherwise return
    // void, and its future would be of another type.
    const auto failure = queue.run([]() -> int { throw std::runtime_error("broken picture"); });
    // Nothing is collected until all the jobs are queued, the failing one too, so its exception
    // must not disturb the other results.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

} // namespace
} // namespace tavi
