/*
 * Compares layTurned, byte for byte, with pixman's bilinear OVER compositing of the same figure.
 * Each test makes a source bitmap, wraps it in a pixman image, and turns a placement into the
 * canvas-to-figure transform that both sides share. Two canvases start with equal pixels; pixman
 * draws on one, and layTurned, or pixman limited to turnedSpans, on the other. The generators have
 * fixed seeds, so a failing case comes back on the next run.
 */
#include "platform/handles.h"
#include "platform/pictures/turned.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace tavi {
namespace {

using Image = Handle<pixman_image_t, pixman_image_unref>;

/// Bytes of any value, as a canvas may hold.
Bitmap noise(PixelSize size, std::mt19937& random) {
    Bitmap bitmap(size);
    std::ranges::generate(bitmap.pixels(), random);
    return bitmap;
}

/// A clip figure in small: a clear margin and holes, opaque parts and premultiplied soft ones.
Bitmap figure(PixelSize size, std::mt19937& random) {
    Bitmap bitmap(size);
    auto pixels = bitmap.pixels().begin();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x, ++pixels) {
            const auto next = [&random] { return static_cast<std::uint32_t>(random()); };
            // Every fifth pixel along a row is opaque, shifted from row to row; the others take
            // any opacity, 0 and 255 included.
            const std::uint32_t alpha = (x + 2 * y) % 5 == 0 ? 255 : next() % 256;
            std::uint32_t pixel = alpha << 24;
            // The remainder keeps each colour at or below its alpha, as premultiplied pixels need:
            // alpha 255 allows 0 to 255, alpha 0 only 0.
            for (const int shift : {0, 8, 16})
                pixel |= next() % (alpha + 1) << shift;
            // Two columns at the left and two rows at the top are clear, and so are blocks 3 wide
            // and 4 high wherever their column and row numbers add up to a multiple of 6. A figure
            // one pixel wide is exempt, or its only column would be all margin.
            const bool clear = x < 2 || y < 2 || (x / 3 + y / 4) % 6 == 0;
            *pixels = clear && size.width > 1 ? 0 : pixel;
        }
    return bitmap;
}

/// Pixman's view of a figure, filtered as the painter filters it.
Image filteredImage(const Bitmap& figure) {
    const PixelSize size = figure.size();
    // The image points at the figure's own pixels, so the figure must outlive it. Rows follow each
    // other without padding, hence the stride of four bytes a pixel.
    Image image(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, size.width, size.height,
                                                  figure.pixels().data(), size.width * 4));
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return image;
}

/// From canvas pixels back to the figure's, in 16.16 fixed point.
pixman_transform_t backwards(const Matrix& m) {
    pixman_f_transform_t exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
    // Pixman asks where in the source each canvas pixel comes from, so the placement is inverted.
    // Doubling and moving by 10 becomes halving and moving by -5, stored as 0x8000 and -327680.
    // Inverting fails on a flat matrix, and the conversion on values beyond the 16.16 range.
    EXPECT_TRUE(pixman_f_transform_invert(&exact, &exact));
    pixman_transform_t fixed;
    EXPECT_TRUE(pixman_transform_from_pixman_f_transform(&fixed, &exact));
    return fixed;
}

struct Placement {
    double degrees;
    Point scale, at;
    double skew = 0;
};

/// Turned about the figure's centre, and that centre put at `at`.
Matrix placed(PixelSize size, const Placement& placement) {
    // Read it from the right: the centre goes to the origin, then come scale, skew and turn, and
    // the move comes last. The centre of a 37 x 29 figure, at 18.5, 14.5, thus ends exactly at the
    // given point whatever the rest does.
    return Matrix::translation(placement.at) * Matrix::rotation(placement.degrees) *
           Matrix{1, 0, placement.skew, 1, 0, 0} * Matrix::scaling(placement.scale) *
           Matrix::translation({-size.width / 2.0, -size.height / 2.0});
}

TEST(Turned, LaysTheBytesThatPixmanLays) {
    std::vector<Placement> cases{
        // Mirrored, flipped, turned by quarters, on whole and on half pixels.
        {0, {-1, 1}, {30, 20}},
        {0, {1, -1}, {30.5, 20.5}},
        {180, {1, 1}, {30, 20}},
        {90, {1, 1}, {30.5, 20}},
        {270, {-1, 1}, {30, 20}},
        {90, {2, 3}, {31, 22}},
        // Enlarged and reduced, on sub-pixel offsets.
        {33, {3.7, 3.7}, {40.3, 30.6}},
        {-61, {0.31, 0.45}, {12.71, 9.13}},
        {15, {0.05, 0.05}, {20.5, 20.5}},
        {8, {1.5, -0.8}, {25.02, 33.97}},
        // Cut by the canvas edges, and far larger than the canvas.
        {47, {1, 1}, {-3.2, 2.7}},
        {-140, {1.2, 1.2}, {88.6, 66.1}},
        {40, {25, 25}, {30, 30}},
        // Nearly flat: pixman still walks the first, and refuses the second in some bands.
        {30, {1, 0.01}, {40.4, 30.2}},
        {-20, {0.0005, 3}, {3.4, 40.2}},
        // Skewed.
        {0, {1, 1}, {40, 30}, 0.7},
        {-100, {0.7, 1.3}, {40, 30}, -1.9}};
    // Adds 33 turns, from 0.37 to 352.37 degrees. The fraction keeps them off exact quarters,
    // while the scales drift apart from 1 and 1 to about 2.17 and 0.3.
    for (int degrees = 0; degrees < 360; degrees += 11)
        cases.push_back({degrees + 0.37, {1 + degrees / 300.0, 1 - degrees / 500.0}, {45.3, 35.8}});
    std::mt19937 random(7);
    const PixelSize canvasSize{97, 83};
    for (const PixelSize size : {PixelSize{37, 29}, PixelSize{1, 13}, PixelSize{2, 2}}) {
        const Bitmap source = figure(size, random);
        const Image shared = filteredImage(source);
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const Matrix matrix = placed(size, cases[index]);
            const pixman_transform_t toSource = backwards(matrix);
            pixman_image_set_transform(shared.get(), &toSource);
            const Rect bounds = matrix * Rect{0, 0, 1.0 * size.width, 1.0 * size.height};
            // Two pixels more on each side take in what the filter spreads past the figure's edge.
            // The box may reach beyond the canvas, even to negative coordinates, and both
            // compositors have to cut it there.
            const PixelBox whole{static_cast<int>(std::floor(bounds.x)) - 2,
                                 static_cast<int>(std::floor(bounds.y)) - 2,
                                 static_cast<int>(std::ceil(bounds.right())) + 2,
                                 static_cast<int>(std::ceil(bounds.bottom())) + 2};
            for (const double alpha : {1.0, 0.5, 0.01, 0.003}) {
                const Bitmap expected = noise(canvasSize, random);
                Bitmap laid(canvasSize);
                std::ranges::copy(expected.pixels(), laid.pixels().begin());
                // The mask's alpha has 16 bits and layTurned takes the upper 8: 0.5 gives 32767
                // and 127, 0.01 gives 655 and 2, and 0.003 gives 196 and 0, at which nothing may
                // change.
                const pixman_color_t veil{0, 0, 0, static_cast<std::uint16_t>(alpha * 0xFFFF)};
                const Image mask(alpha < 1 ? pixman_image_create_solid_fill(&veil) : nullptr);
                // In bands of rows, the way the painter shares a repaint out among threads.
                for (int top = whole.top; top < whole.bottom; top += 9) {
                    const int bottom = std::min(top + 9, whole.bottom);
                    // Source and canvas positions are the same because the transform starts from
                    // canvas pixels. With 0, 0 as the source, each band would show the figure's
                    // top again.
                    pixman_image_composite32(PIXMAN_OP_OVER, shared.get(), mask.get(),
                                             expected.image(), whole.left, top, 0, 0, whole.left,
                                             top, whole.right - whole.left, bottom - top);
                    const auto opacity =
                        static_cast<std::uint8_t>(alpha < 1 ? veil.alpha >> 8 : 255);
                    layTurned(laid.image(), source, toSource, opacity,
                              {whole.left, top, whole.right, bottom});
                }
                // The message is only put together on a failure, so the end iterators are not read
                // when all agrees. The index counts along rows of 97: pixel 200 is row 2, column
                // 6.
                const auto mismatch = std::ranges::mismatch(laid.pixels(), expected.pixels());
                EXPECT_EQ(mismatch.in1, laid.pixels().end())
                    << "case " << index << " of a " << size.width << " x " << size.height
                    << " figure at opacity " << alpha << ": pixel "
                    << mismatch.in1 - laid.pixels().begin() << " is " << std::hex << *mismatch.in1
                    << ", not " << *mismatch.in2;
            }
        }
    }
}

TEST(Turned, PixmanOverTheSpansAloneLaysWhatItLaysOverTheWholeBox) {
    // What the measure of the compositor leaves to pixman: a span too short would lose an edge.
    const Placement cases[] = {
        {0, {-1, 1}, {30.5, 20}},          {90, {2, 3}, {31, 22}},
        {33, {3.7, 3.7}, {40.3, 30.6}},    {-61, {0.31, 0.45}, {12.71, 9.13}},
        {47, {1, 1}, {-3.2, 2.7}},         {-140, {1.2, 1.2}, {88.6, 66.1}},
        {-100, {0.7, 1.3}, {40, 30}, -1.9}};
    std::mt19937 random(5);
    const PixelSize size{37, 29}, canvasSize{97, 83};
    const Bitmap source = figure(size, random);
    const Image shared = filteredImage(source);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const pixman_transform_t toSource = backwards(placed(size, cases[index]));
        pixman_image_set_transform(shared.get(), &toSource);
        const Bitmap whole = noise(canvasSize, random);
        Bitmap spanned(canvasSize);
        std::ranges::copy(whole.pixels(), spanned.pixels().begin());
        pixman_image_composite32(PIXMAN_OP_OVER, shared.get(), nullptr, whole.image(), 0, 0, 0, 0,
                                 0, 0, canvasSize.width, canvasSize.height);
        // The box covers the whole canvas, so the spans alone must leave out what the figure does
        // not touch.
        const auto spans = turnedSpans(toSource, size, {0, 0, canvasSize.width, canvasSize.height});
        EXPECT_FALSE(spans.empty()) << "case " << index;
        // A span runs from its first pixel up to, but not including, its last bound. Soft pixels
        // covered twice would be blended twice, so overlapping spans show up as well as short
        // ones.
        for (const auto [row, from, to] : spans)
            pixman_image_composite32(PIXMAN_OP_OVER, shared.get(), nullptr, spanned.image(), from,
                                     row, 0, 0, from, row, to - from, 1);
        EXPECT_TRUE(std::ranges::equal(spanned.pixels(), whole.pixels())) << "case " << index;
    }
}

TEST(Turned, LaysPixmansBytesAtEveryOpacity) {
    // Each opacity rounds each channel on a way of its own, and a few of them would not show a
    // rounding that is off for some products only.
    std::mt19937 random(13);
    const PixelSize size{9, 7}, canvasSize{17, 15};
    const Bitmap source = figure(size, random);
    const Image shared = filteredImage(source);
    const pixman_transform_t toSource = backwards(placed(size, {37, {1.2, 1.4}, {8.3, 7.6}}));
    pixman_image_set_transform(shared.get(), &toSource);
    for (int opacity = 1; opacity < 255; ++opacity) {
        const Bitmap expected = noise(canvasSize, random);
        Bitmap laid(canvasSize);
        std::ranges::copy(expected.pixels(), laid.pixels().begin());
        // Multiplying by 0x101 repeats the byte, so 0x80 becomes 0x8080 and its upper half is the
        // very opacity that layTurned is given.
        const pixman_color_t veil{0, 0, 0, static_cast<std::uint16_t>(opacity * 0x101)};
        const Image mask(pixman_image_create_solid_fill(&veil));
        pixman_image_composite32(PIXMAN_OP_OVER, shared.get(), mask.get(), expected.image(), 0, 0,
                                 0, 0, 0, 0, canvasSize.width, canvasSize.height);
        layTurned(laid.image(), source, toSource, static_cast<std::uint8_t>(opacity),
                  {0, 0, canvasSize.width, canvasSize.height});
        EXPECT_TRUE(std::ranges::equal(laid.pixels(), expected.pixels())) << "opacity " << opacity;
    }
}

TEST(Turned, StopsEachChannelAt255AsPixmanDoes) {
    // Channels brighter than their opacity add up past 255 over a bright canvas.
    std::mt19937 random(3);
    const PixelSize size{23, 17}, canvasSize{61, 53};
    // Plain noise, unlike figure(), does not hold colours below their alpha. A channel of 200 at
    // alpha 0 over 0xF0 comes to 440, which must stop at 255 and not carry into the next channel.
    const Bitmap source = noise(size, random);
    const Image shared = filteredImage(source);
    for (const double degrees : {0.0, 37.0, 90.0}) {
        const pixman_transform_t toSource =
            backwards(placed(size, {degrees, {1.3, 1.3}, {30.4, 26.7}}));
        pixman_image_set_transform(shared.get(), &toSource);
        Bitmap expected(canvasSize), laid(canvasSize);
        std::ranges::fill(expected.pixels(), 0xFFF0F0F0);
        std::ranges::fill(laid.pixels(), 0xFFF0F0F0);
        pixman_image_composite32(PIXMAN_OP_OVER, shared.get(), nullptr, expected.image(), 0, 0, 0,
                                 0, 0, 0, canvasSize.width, canvasSize.height);
        layTurned(laid.image(), source, toSource, 255, {0, 0, canvasSize.width, canvasSize.height});
        EXPECT_TRUE(std::ranges::equal(laid.pixels(), expected.pixels())) << degrees << " degrees";
    }
}

} // namespace
} // namespace tavi
