#include "platform/window.h"

#include "platform/embedded.h"
#include "platform/handles.h"

#include <SDL_image.h>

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

SDL_Window* openWindow() {
    SDL_Rect box{};
    SDL_GetDisplayBounds(0, &box);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (box.h >= box.w) {
        // Made at the display's size, it covers the display even where no window manager acts on
        // the full-screen flag.
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else {
        // A desktop that keeps room for its panels will add a title bar too.
        constexpr int titleBar = 40;
        SDL_Rect room = box;
        SDL_GetDisplayUsableBounds(0, &room);
        const int third = (room.h - (room.h < box.h ? titleBar : 0)) / 3;
        box = {room.x + room.w / 2 - third, room.y + room.h - 3 * third, 2 * third, 3 * third};
    }
    SDL_Window* window = checked(SDL_CreateWindow("Tavi Zupo", box.x, box.y, box.w, box.h, flags));
    if (const Surface icon{IMG_Load_RW(openBytes(embeddedFile("shell/icon.png")), SDL_TRUE)})
        SDL_SetWindowIcon(window, icon.get());
    return window;
}

PixelSize outputSize(SDL_Renderer* renderer) {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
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
};

Window::Window() : sdl_(std::make_unique<Handles>()), painter_(size()) {}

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
    const SDL_Rect area{static_cast<int>(changed.x), static_cast<int>(changed.y),
                        static_cast<int>(changed.width), static_cast<int>(changed.height)};
    const int stride = sdl_->size.width;
    SDL_UpdateTexture(sdl_->texture.get(), &area,
                      painter_.canvas().pixels().data() + area.y * stride + area.x, stride * 4);
    SDL_RenderCopy(sdl_->renderer.get(), sdl_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(sdl_->renderer.get());
    return true;
}

void Window::wait(std::optional<std::chrono::milliseconds> limit) {
    SDL_WaitEventTimeout(nullptr, limit ? static_cast<int>(limit->count()) : -1);
}

std::optional<Input> Window::nextInput() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // SDL reports a finger as the left button too; heeding both would tap twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                return Input{event.button.state == SDL_PRESSED ? Input::Kind::press
                                                               : Input::Kind::release,
                             onScreen(event.button.x, event.button.y)};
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
        }
    }
    return std::nullopt;
}

Point Window::onScreen(int x, int y) const {
    // On a high-DPI display the pointer is reported in coarser units than pixels.
    int width = 1, height = 1;
    SDL_GetWindowSize(sdl_->window.get(), &width, &height);
    return {x * size().width / width, y * size().height / height};
}

} // namespace tavi
