#include "platform/window.h"

#include "platform/embedded.h"
#include "platform/pictures/picture_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tavi {
namespace {

template <typename Type>
Type* checked(Type* handle) {
    if (!handle)
        throw std::runtime_error(SDL_GetError());
    return handle;
}

/// The largest 2:3 window, centred across `room`, that leaves room for its frame.
SDL_Rect uprightWithin(const SDL_Rect& room, int frameTop, int frameBottom) {
    const int third = (room.h - frameTop - frameBottom) / 3;
    return {room.x + room.w / 2 - third, room.y + frameTop, 2 * third, 3 * third};
}

/// A window manager that keeps no room for panels still gives the window a title bar, of a height
/// that is only known once the window is up.
void keepFrameWithin(SDL_Window* window, const SDL_Rect& room) {
    int top = 0, left = 0, bottom = 0, right = 0, x = 0, y = 0, width = 0, height = 0;
    // The frame's size arrives as an event.
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    if (y - top >= room.y && y + height + bottom <= room.y + room.h)
        return;
    const SDL_Rect box = uprightWithin(room, top, bottom);
    SDL_SetWindowSize(window, box.w, box.h);
    SDL_SetWindowPosition(window, box.x, box.y);
}

SDL_Window* openWindow() {
    SDL_Rect box{}, room{};
    SDL_GetDisplayBounds(0, &box);
    SDL_GetDisplayUsableBounds(0, &room);
    // On X11 a desktop gives itself away by keeping room for its panels.
    const bool desktop =
        !SDL_RectEquals(&room, &box) || SDL_GetCurrentVideoDriver() == std::string_view("wayland");
    const bool upright = box.h >= box.w;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (upright) {
        // A borderless window of the display's size covers all but a desktop's panels. With no
        // desktop to answer, a request for the full screen would only hold up the start.
        flags |= desktop ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
    } else {
        const int titleBar = desktop ? 64 : 0;
        box = uprightWithin(room, titleBar / 2, titleBar / 2);
    }
    SDL_Window* window = checked(SDL_CreateWindow("Tavi Zupo", box.x, box.y, box.w, box.h, flags));
    if (!upright)
        keepFrameWithin(window, room);
    SDL_SetWindowIcon(window, loadPicture(embeddedFile("shell/icon.png")).get());
    return window;
}

PixelSize outputSize(SDL_Renderer* renderer) {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
}

/// Where a frame is shown in a window's pixels: as large as fits, and centred. Only a window sized
/// from outside makes it differ from the frame itself.
SDL_Rect fitted(PixelSize frame, PixelSize window) {
    const double scale =
        std::min(1.0 * window.width / frame.width, 1.0 * window.height / frame.height);
    const int width = std::max(1, static_cast<int>(std::lround(frame.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.height * scale)));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

/// The software renderer draws straight onto the window's pixels, which keep the last frame until
/// they are drawn on again. Other renderers may present on a fresh buffer each time.
bool keepsFrame(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Input::Kind touching(bool down) {
    return down ? Input::Kind::press : Input::Kind::release;
}

} // namespace

struct Window::Handles {
    Handle<SDL_Window, SDL_DestroyWindow> window{openWindow()};
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer{
        checked(SDL_CreateRenderer(window.get(), -1, 0))};
    PixelSize size = outputSize(renderer.get());
    Handle<SDL_Texture, SDL_DestroyTexture> texture{
        checked(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                  SDL_TEXTUREACCESS_STREAMING, size.width, size.height))};
    bool keepsFrame = tavi::keepsFrame(renderer.get());
};

Window::Window() : sdl_(std::make_unique<Handles>()), painter_(size()) {
    // Only ever scaled in a window sized from outside, where the nearest pixel would look ragged.
    SDL_SetTextureScaleMode(sdl_->texture.get(), SDL_ScaleModeLinear);
}

Window::~Window() = default;

Size Window::size() const {
    return {1.0 * sdl_->size.width, 1.0 * sdl_->size.height};
}

bool Window::show(Scene scene) {
    Rect changed = painter_.paint(std::move(scene));
    if (std::exchange(uncovered_, false))
        changed = {0, 0, size().width, size().height};
    if (changed.empty())
        return false;
    const SDL_Rect box = fitted(sdl_->size, outputSize(sdl_->renderer.get()));
    const bool fills =
        box.x == 0 && box.y == 0 && box.w == sdl_->size.width && box.h == sdl_->size.height;
    const SDL_Rect area{static_cast<int>(changed.x), static_cast<int>(changed.y),
                        static_cast<int>(changed.width), static_cast<int>(changed.height)};
    const int stride = sdl_->size.width;
    SDL_UpdateTexture(sdl_->texture.get(), &area,
                      painter_.canvas().pixels().data() + area.y * stride + area.x, stride * 4);
    if (!fills || !sdl_->keepsFrame) {
        // What the frame leaves of a window sized from outside stays black.
        if (!fills)
            SDL_RenderClear(sdl_->renderer.get());
        SDL_RenderCopy(sdl_->renderer.get(), sdl_->texture.get(), nullptr, &box);
        SDL_RenderPresent(sdl_->renderer.get());
        return true;
    }
    // On a large screen, copying and sending the whole frame costs more than painting a small
    // change. The software renderer draws on the window's own pixels, so only the changed part
    // needs to reach the display.
    SDL_RenderCopy(sdl_->renderer.get(), sdl_->texture.get(), &area, &area);
    if (SDL_RenderFlush(sdl_->renderer.get()) != 0 ||
        SDL_UpdateWindowSurfaceRects(sdl_->window.get(), &area, 1) != 0)
        SDL_RenderPresent(sdl_->renderer.get());
    return true;
}

void Window::wait(std::optional<std::chrono::milliseconds> limit) {
    SDL_WaitEventTimeout(nullptr, limit ? static_cast<int>(limit->count()) : -1);
}

std::optional<Input> Window::nextInput() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            if (const auto& finger = event.tfinger; finger.touchId != SDL_MOUSE_TOUCHID)
                return Input{touching(event.type == SDL_FINGERDOWN), touched(finger.x, finger.y),
                             finger.fingerId};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL reports the first finger as the mouse too; heeding both would tap twice.
            if (const auto& mouse = event.button;
                mouse.button == SDL_BUTTON_LEFT && mouse.which != SDL_TOUCH_MOUSEID)
                return Input{touching(mouse.state == SDL_PRESSED), clicked(mouse.x, mouse.y)};
            break;
        case SDL_WINDOWEVENT:
            uncovered_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                return Input{Input::Kind::deactivate};
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            return Input{Input::Kind::deactivate};
        case SDL_QUIT:
            return Input{Input::Kind::quit};
        case SDL_USEREVENT:
            return Input{Input::Kind::wake};
        }
    }
    return std::nullopt;
}

void wakeWindow() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

Point Window::onScreen(double x, double y) const {
    const SDL_Rect box = fitted(sdl_->size, outputSize(sdl_->renderer.get()));
    return {(x - box.x) * size().width / box.w, (y - box.y) * size().height / box.h};
}

Point Window::touched(double x, double y) const {
    const PixelSize window = outputSize(sdl_->renderer.get());
    return onScreen(x * window.width, y * window.height);
}

Point Window::clicked(int x, int y) const {
    // On a high-DPI display the pointer is reported in coarser units than pixels.
    int width = 1, height = 1;
    SDL_GetWindowSize(sdl_->window.get(), &width, &height);
    const PixelSize window = outputSize(sdl_->renderer.get());
    return onScreen(1.0 * x * window.width / width, 1.0 * y * window.height / height);
}

} // namespace tavi
