/*
 * Puts software-drawn frames on the screen through SDL2 and turns SDL events into engine input.
 * open settles which of two drawing paths to use and builds the window, or returns null when it
 * cannot; from then on path_ stays fixed and present follows it. pump drains the event queue
 * through translate, which feeds the engine's static input classes and records the rest in the
 * DisplayEvents that pump returns. The wrapping surface and the texture are kept between frames
 * and rebuilt once they no longer match the frame.
 */
#include "Host/Window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "Engine/Application.h"
#include "Engine/ImmediateGui.h"
#include "Engine/Input.h"
#include "Engine/InputField.h"
#include "Engine/PixelCanvas.h"
#include "Engine/SceneDrawer.h"

namespace host {

// An override counts only when it matches one of the two names exactly; null, an empty string or
// another spelling such as "Software" leaves the answer to the probe.
SdlWindow::PresentPath SdlWindow::choosePath(const char* override, bool hasGraphicsCard) {
    if (override && std::strcmp(override, "software") == 0) return PresentPath::Software;
    if (override && std::strcmp(override, "accelerated") == 0) return PresentPath::Accelerated;
    return hasGraphicsCard ? PresentPath::Accelerated : PresentPath::Software;
}

bool SdlWindow::probeGraphicsCard() {
#if defined(__linux__)
    // A card's driver shows its device nodes here; a machine without one (or a container given
    // none) has none, and a 3D stack would only draw on the processor, slower than a plain copy.
    std::error_code ec;
    // The error_code form turns a missing directory into an empty loop instead of an exception, so
    // a system without /dev/dri ends at the false below.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: renderD128 and card0 match, by-path does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    // Nothing is probed on other systems; open still drops to the software path if no renderer can
    // be made.
    return true;
#endif
}

// Until the SdlWindow object exists, a return after a successful SDL_InitSubSystem must quit the
// subsystem itself. Once it exists, its destructor does that on each failing return and skips the
// members that are still null.
std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
    // The windowing library falls back to drawing offscreen when it finds no display; that counts
    // as a display only when asked for by name (tests).
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    const bool named = asked && *asked;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr << "quorin: no display; running headless\n";
        return nullptr;
    }
    // Settled before the window exists, because the hint below must be in place before SDL builds
    // the window's surface.
    const PresentPath path = choosePath(std::getenv("QUORIN_PRESENT"), probeGraphicsCard());
    // The window's own pixels are otherwise backed by a 3D context where the library can make one.
    if (path == PresentPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "quorin: no display (" << SDL_GetError() << "); running headless\n";
        return nullptr;
    }
    // The driver name may be null, and a std::string cannot be built from a null pointer.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::cerr << "quorin: no display; running headless\n";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        std::cerr << "quorin: cannot open a window (" << SDL_GetError() << "); running headless\n";
        return nullptr;
    }
    // -1 lets SDL take the first driver that offers acceleration. A null result is no error here;
    // the next step turns it into the software path.
    if (path == PresentPath::Accelerated) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // No card after all, or its driver refused: the window's own pixels still take the frame.
    w->path_ = w->renderer_ ? PresentPath::Accelerated : PresentPath::Software;
    // Fetching the surface now shows that the software path works before the window is handed out.
    // It is not fetched when a renderer exists, since SDL does not allow both on one window.
    if (!w->renderer_ && !SDL_GetWindowSurface(w->window_)) {
        std::cerr << "quorin: cannot open a window (" << SDL_GetError() << "); running headless\n";
        return nullptr;
    }
    return w;
}

// Goes from the dependent to the owner: the texture belongs to the renderer and the renderer to
// the window. Freeing frameSurface_ leaves the pixels alone, as they belong to the canvas it
// wraps.
SdlWindow::~SdlWindow() {
    if (frameSurface_) SDL_FreeSurface(frameSurface_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::translate(const SDL_Event& e, const engine::SceneDrawer& mapping, DisplayEvents& out) {
    using engine::Input;
    // SDL reports window coordinates, while Input works in the engine's screen space, so each
    // pointer position goes through the drawer's mapping.
    auto at = [&](int x, int y) { return mapping.toScreen({static_cast<float>(x), static_cast<float>(y)}); };
    switch (e.type) {
        case SDL_QUIT: out.closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::pointerDown(at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::pointerUp(at(e.button.x, e.button.y));
                // The immediate-mode interface's GUI space is the window's pixels (HostApp).
                engine::ImmediateGui::click({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                // The release ends the drag; without this, pump would go on reporting a stationary
                // touch.
                engine::ImmediateGui::setTouches({});
            }
            break;
        case SDL_MOUSEMOTION:
            Input::pointerMove(at(e.motion.x, e.motion.y));
            if (e.motion.state & SDL_BUTTON_LMASK) {
                // SDL counts y downwards and the touch counts it upwards, so both position and
                // movement are flipped. In a GUI 960 high, a pointer at y 100 that moved 5 down
                // gives y 860 and a movement of -5.
                const float h = static_cast<float>(engine::ImmediateGui::screenHeight());
                engine::ImmediateGui::setTouches({{engine::GuiTouch::Phase::Moved,
                                                   {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)},
                                                   {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}}});
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The scroll is delivered at the pointer's current position, which is asked for
            // separately.
            SDL_GetMouseState(&x, &y);
            const float dx = e.wheel.preciseX * kWheelStep, dy = e.wheel.preciseY * kWheelStep;
            // A flipped device reports the opposite sign, so it is negated back. Half a notch,
            // preciseY 0.5, gives 30 units, or -30 when flipped.
            Input::scroll(at(x, y), {e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dx : dx,
                                     e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dy : dy});
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key acts once per press.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE) Input::pressBackKey();
            if (e.key.keysym.sym == SDLK_F12) out.screenshot = true;
            if (e.key.keysym.sym == SDLK_BACKSPACE) engine::InputField::deleteBack();
            break;
        case SDL_TEXTINPUT: engine::InputField::typeText(e.text.text); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out.closed = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::notifyFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: engine::Application::notifyFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: engine::Application::notifyPause(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                // Leaving the minimised state can arrive as either event, so both end the pause.
                case SDL_WINDOWEVENT_MAXIMIZED: engine::Application::notifyPause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED: out.resized = true; break;  // drawn and shown afresh
                default: break;
            }
            break;
        default: break;
    }
}

DisplayEvents SdlWindow::pump(const engine::SceneDrawer& mapping) {
    DisplayEvents out;
    // A drag that did not move since the last pump holds still.
    if (!engine::ImmediateGui::touches().empty())
        engine::ImmediateGui::setTouches({{engine::GuiTouch::Phase::Stationary,
                                           engine::ImmediateGui::touches()[0].position, {0, 0}}});
    // Polling comes after the stationary touch is set, so a motion event in this batch replaces it
    // and a release clears it.
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, mapping, out);
    // Read from the window itself rather than gathered from events, so it holds the current state
    // even in a pump that saw no event.
    out.minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    return out;
}

engine::Vector2Int SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::present(const engine::PixelCanvas& frame) {
    // An empty frame has nothing to wrap or upload, so the window keeps what it showed.
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (path_ == PresentPath::Accelerated) presentTexture(frame);
    else presentSurface(frame);
}

void SdlWindow::presentSurface(const engine::PixelCanvas& frame) {
    // Fetched each time: a resize replaces the window's pixels.
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    // SDL's wrapper takes a non-const pointer, hence the cast.
    void* pixels = const_cast<std::uint8_t*>(frame.pixels().data());  // only read by the copy
    // The wrapper borrows the canvas's buffer, so it is valid only for that address and size. A
    // canvas that has moved its pixels needs a new one, even at the same size.
    if (!frameSurface_ || frameSurface_->pixels != pixels || frameSurface_->w != frame.width() ||
        frameSurface_->h != frame.height()) {
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, frame.width(), frame.height(), 32, frame.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
        if (!frameSurface_) return;
        // Plain copying: with blending on, the frame's alpha would mix it with what the window
        // held before.
        SDL_SetSurfaceBlendMode(frameSurface_, SDL_BLENDMODE_NONE);
    }
    const Uint32 format = window->format->format;
    const bool sameSize = window->w == frame.width() && window->h == frame.height();
    // The lock is tried last, so it is held only when this branch is taken; if it fails, the blit
    // below does the work.
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN && sameSize && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && SDL_LockSurface(window) == 0) {
        // The usual window format is the frame's with red and blue swapped: one pass, which the
        // compiler vectorises, in place of the library's general converter.
        const int w = frame.width(), h = frame.height(), pitch = window->pitch;
        const std::uint8_t* source = frame.pixels().data();
        auto* target = static_cast<std::uint8_t*>(window->pixels);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* from = source + static_cast<std::size_t>(y) * w * 4;
            // The window's rows may be padded, so its offset uses pitch, while the frame's rows
            // are packed at four bytes a pixel.
            std::uint8_t* to = target + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int x = 0; x < w; ++x) {
                std::uint32_t p;
                // memcpy reads the pixel without relying on the alignment of the byte buffer.
                std::memcpy(&p, from + x * 4, 4);
                // Green and alpha stay in place while red and blue trade theirs. The bytes 10 20
                // 30 FF (hex) load as 0xFF302010 and become 0xFF102030.
                p = (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
                std::memcpy(to + x * 4, &p, 4);
            }
        }
        SDL_UnlockSurface(window);
    } else if (sameSize) {
        SDL_BlitSurface(frameSurface_, nullptr, window, nullptr);
    } else {
        // Sizes differ, as after a resize, so the frame is stretched over the whole window without
        // keeping its proportions.
        SDL_BlitScaled(frameSurface_, nullptr, window, nullptr);
    }
    // The copies above change only the surface; this puts it on the screen.
    SDL_UpdateWindowSurface(window_);
}

void SdlWindow::presentTexture(const engine::PixelCanvas& frame) {
    // The texture holds a copy of the pixels, so only a change of size calls for a new one, not a
    // change of buffer.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        // With texture_ null, the next frame tries again even though the stored size already
        // matches.
        if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    // Null rectangles mean the whole texture over the whole target, which does the stretching.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

double SdlWindow::seconds() const {
    // The counter's start is arbitrary, so only differences between two readings mean anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Cut down to whole milliseconds: 0.0167 sleeps 16 ms, and anything under 0.001 gives a delay of
// 0.
void SdlWindow::sleep(double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); }

}  // namespace host
