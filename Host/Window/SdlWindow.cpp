#include "Host/Window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>

#include "Engine/Application.h"
#include "Engine/ImmediateGui.h"
#include "Engine/Input.h"
#include "Engine/InputField.h"
#include "Engine/PixelCanvas.h"
#include "Engine/SceneDrawer.h"

namespace host {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
    // The windowing library falls back to drawing offscreen when it finds no display; that counts
    // as a display only when asked for by name (tests).
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool named = asked && *asked;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr << "quorin: no display; running headless\n";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "quorin: no display (" << SDL_GetError() << "); running headless\n";
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::cerr << "quorin: no display; running headless\n";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    // The frame is drawn in software already; the plain 2D path only copies it to the window, onto
    // the window system's own framebuffer: left to itself the library backs that with a graphics
    // context, which loads the whole GL stack (slower start, four times the memory, slower
    // presents without a graphics card). The environment may still ask otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        std::cerr << "quorin: cannot open a window (" << SDL_GetError() << "); running headless\n";
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::translate(const SDL_Event& e, const engine::SceneDrawer& mapping, DisplayEvents& out) {
    using engine::Input;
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
                engine::ImmediateGui::setTouches({});
            }
            break;
        case SDL_MOUSEMOTION:
            Input::pointerMove(at(e.motion.x, e.motion.y));
            if (e.motion.state & SDL_BUTTON_LMASK) {
                const float h = static_cast<float>(engine::ImmediateGui::screenHeight());
                engine::ImmediateGui::setTouches({{engine::GuiTouch::Phase::Moved,
                                                   {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)},
                                                   {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}}});
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float dx = e.wheel.preciseX * kWheelStep, dy = e.wheel.preciseY * kWheelStep;
            Input::scroll(at(x, y), {e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dx : dx,
                                     e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dy : dy});
            break;
        }
        case SDL_KEYDOWN:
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
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, mapping, out);
    out.minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    return out;
}

engine::Vector2Int SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::present(const engine::PixelCanvas& frame) {
    if (frame.width() <= 0 || frame.height() <= 0) return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

double SdlWindow::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::sleep(double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); }

}  // namespace host
