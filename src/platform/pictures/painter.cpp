#include "platform/pictures/painter.h"

#include "platform/handles.h"
#include "platform/pictures/turned.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace tavi {
namespace {

/// With four screens of pictures, every stage decoded its pad and the figures of its clips again;
/// six keep most of them from one stage to the next.
constexpr std::size_t cachedScreens = 6;
/// Memory kept ready for new pictures, in screens: a new screen of the story brings about two.
constexpr std::size_t readyScreens = 1;
/// Fewer pixels than this cost less to paint on one thread than to share out.
constexpr double pixelsPerBand = 65536;

using Image = Handle<pixman_image_t, pixman_image_unref>;

/// Another image over the same pixels. Threads that lay the same picture at once each need one,
/// since each sets its own transform on it.
Image sharing(const Bitmap& bitmap) {
    const PixelSize size = bitmap.size();
    return Image(pixman_image_create_bits_no_clear(pixman_image_get_format(bitmap.image()),
                                                   size.width, size.height, bitmap.pixels().data(),
                                                   pixman_image_get_stride(bitmap.image())));
}

unsigned helpers() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, 8U) - 1;
}

/// The whole pixels that a drawing can touch, with room for its filtered edge.
Rect reach(const Drawing& drawing) {
    const Rect box = drawing.bounds();
    if (box.empty())
        return {};
    const double left = std::floor(box.x) - 2, top = std::floor(box.y) - 2;
    return {left, top, std::ceil(box.right()) + 2 - left, std::ceil(box.bottom()) + 2 - top};
}

Rect snapped(const Rect& box) {
    const PixelSize size = inPixels({box.width, box.height});
    return {std::round(box.x), std::round(box.y), 1.0 * size.width, 1.0 * size.height};
}

/// Neither turned, skewed nor mirrored.
bool upright(const Matrix& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

/// A picture that is turned, mirrored or gliding cannot simply be copied to whole pixels.
bool needsTransform(const Drawing& drawing) {
    const auto* picture = std::get_if<PictureLook>(&drawing.look);
    return picture &&
           (!upright(drawing.placement.matrix) || picture->sampling == Sampling::gliding);
}

/// The picture's own size, halved for as long as that stays above the size it is drawn at. A
/// figure that grows and shrinks thus needs only a few bitmaps.
PixelSize levelFor(Size size, const Matrix& matrix) {
    double zoom = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    for (; zoom <= 0.5 && std::max(size.width, size.height) > 8; zoom *= 2)
        size = {size.width / 2, size.height / 2};
    return inPixels(size);
}

/// What takes canvas pixels back to the source; nothing for a drawing that is flat or far away.
std::optional<pixman_transform_t> inverse(const Matrix& m) {
    pixman_f_transform_t exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!pixman_f_transform_invert(&exact, &exact))
        return std::nullopt;
    for (const auto& row : exact.m)
        if (!std::ranges::all_of(row, [](double value) { return std::abs(value) < 32000; }))
            return std::nullopt;
    pixman_transform_from_pixman_f_transform(&fixed, &exact);
    return fixed;
}

int whole(double length) {
    return static_cast<int>(length);
}

} // namespace

Painter::Painter(Size size)
    : whole_{0, 0, size.width, size.height}, canvas_(inPixels(size)),
      cache_(cachedScreens * canvas_.pixels().size(), readyScreens * canvas_.pixels().size()),
      workers_(helpers()) {}

Rect Painter::paint(Scene scene) {
    const Rect area = changedArea(scene);
    if (!area.empty()) {
        repaint(scene, area);
        // The pictures of this frame are there, so the memory for those of the next ones can be
        // readied without slowing these. Only a repaint changes what the cache holds.
        cache_.readyMemory();
    }
    shown_ = std::move(scene);
    return area;
}

void Painter::repaint(const Scene& scene, const Rect& area) {
    // Front to back, and no further than a picture that hides everything behind it.
    cache_.beginFrame();
    std::vector<Layer> layers;
    bool covered = false;
    for (auto each = scene.drawings.rbegin(); each != scene.drawings.rend() && !covered; ++each) {
        if (intersect(reach(*each), area).empty())
            continue;
        const Layer& layer = layers.emplace_back(prepare(*each));
        covered = layer.source->opaque && layer.alpha == 1 && layer.aligned &&
                  intersect(layer.area, area) == area;
    }
    // New pictures are decoded side by side; the bands begin once every one of them is there.
    for (const Layer& layer : layers)
        layer.source->bitmap();
    // Rows are painted independently of each other, so bands of them come out the same on any
    // thread.
    const int bands = static_cast<int>(
        std::clamp(area.width * area.height / pixelsPerBand, 1.0, std::min(area.height, 32.0)));
    const double rows = std::ceil(area.height / bands);
    workers_.run(bands, [&](int band) {
        const Rect part = intersect(area, {area.x, area.y + band * rows, area.width, rows});
        if (part.empty())
            return;
        const Image target = sharing(canvas_);
        if (!covered)
            fill(scene.background, part);
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
            lay(target.get(), *layer, part);
    });
}

Rect Painter::changedArea(const Scene& scene) const {
    if (!shown_ || shown_->background != scene.background)
        return whole_;
    const auto &before = shown_->drawings, &now = scene.drawings;
    Rect area;
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        if (i < before.size() && i < now.size() && before[i] == now[i])
            continue;
        for (const auto* drawings : {&before, &now})
            if (i < drawings->size())
                area = unite(area, intersect(reach((*drawings)[i]), whole_));
    }
    return area;
}

Painter::Layer Painter::prepare(const Drawing& drawing) {
    const Matrix& matrix = drawing.placement.matrix;
    const double alpha = drawing.placement.alpha;
    const auto cropped = [&crop = drawing.placement.crop](const Rect& area) {
        return crop ? intersect(area, snapped(*crop)) : area;
    };
    if (needsTransform(drawing)) {
        const PixelSize level = levelFor(drawing.size, matrix);
        const Point toOwn{drawing.size.width / level.width, drawing.size.height / level.height};
        return {&cache_.get(drawing.look, level), matrix * Matrix::scaling(toOwn),
                cropped(reach(drawing)), alpha, false};
    }
    auto look = drawing.look;
    if (auto* text = std::get_if<TextLook>(&look)) {
        text->format.size *= std::abs(matrix.d);
        text->format.leading *= std::abs(matrix.d);
    }
    const Rect box = snapped(matrix * Rect{0, 0, drawing.size.width, drawing.size.height});
    return {&cache_.get(look, inPixels({box.width, box.height})),
            Matrix::translation({box.x, box.y}), cropped(box), alpha, true};
}

void Painter::fill(Colour colour, const Rect& area) {
    pixman_fill(canvas_.pixels().data(), canvas_.size().width, 32, whole(area.x), whole(area.y),
                whole(area.width), whole(area.height), 0xFF000000 | colour);
}

void Painter::lay(pixman_image_t* target, const Layer& layer, const Rect& within) {
    const Rect area = intersect(layer.area, within);
    const auto transform = inverse(layer.matrix);
    if (area.empty() || !transform)
        return;
    const auto veil = static_cast<std::uint16_t>(layer.alpha * 0xFFFF);
    if (!layer.aligned && !upright(layer.matrix)) {
        // Pixman blends the whole box around a turned figure, mostly nothing; this gives the same
        // bytes and keeps to the figure.
        const int left = whole(area.x), top = whole(area.y);
        layTurned(target, layer.source->bitmap(), *transform,
                  static_cast<std::uint8_t>(layer.alpha < 1 ? veil >> 8 : 255),
                  {left, top, left + whole(area.width), top + whole(area.height)});
        return;
    }
    const Image image = sharing(layer.source->bitmap());
    pixman_image_t* source = image.get();
    pixman_image_set_transform(source, layer.aligned ? nullptr : &*transform);
    pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const Point from = layer.aligned ? Point{area.x - layer.matrix.tx, area.y - layer.matrix.ty}
                                     : Point{area.x, area.y};

    const pixman_color_t colour{0, 0, 0, veil};
    const Handle<pixman_image_t, pixman_image_unref> mask(
        layer.alpha < 1 ? pixman_image_create_solid_fill(&colour) : nullptr);
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask.get(), target, whole(from.x),
                             whole(from.y), 0, 0, whole(area.x), whole(area.y), whole(area.width),
                             whole(area.height));
}

} // namespace tavi
