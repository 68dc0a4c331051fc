#pragma once

#include <memory>
#include <string>

#include "Host/HostDisplay.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace host {

// The desktop window: a resizable window that shows the software-drawn frame. Mouse buttons are
// touches (pointer 0), the wheel scrolls, Escape is the back key, F12 asks for a screenshot.
//
// The frame reaches the window one of two ways: copied straight into the window's own pixels
// where there is no graphics card (nothing of a 3D stack is loaded), or uploaded as a texture the
// card stretches and shows. QUORIN_PRESENT=software|accelerated overrides the choice.
class SdlWindow : public HostDisplay {
public:
    static constexpr float kWheelStep = 60;  // screen units per wheel notch

    enum class PresentPath { Software, Accelerated };
    // The override's value (may be null) when it names a path, else the probe's finding.
    static PresentPath choosePath(const char* override, bool hasGraphicsCard);
    // Whether the system shows a graphics device to draw with, found without loading a driver.
    static bool probeGraphicsCard();
    PresentPath path() const { return path_; }

    // None (with the reason on standard error) when there is no display to open a window on.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
    ~SdlWindow() override;

    DisplayEvents pump(const engine::SceneDrawer& mapping) override;
    engine::Vector2Int size() const override;
    void present(const engine::PixelCanvas& frame) override;
    double seconds() const override;
    void sleep(double seconds) override;

    // One window event into the engine's input and notices; what else it means goes to `out`.
    static void translate(const SDL_Event& e, const engine::SceneDrawer& mapping, DisplayEvents& out);

private:
    SdlWindow() = default;
    void presentTexture(const engine::PixelCanvas& frame);
    void presentSurface(const engine::PixelCanvas& frame);

    PresentPath path_ = PresentPath::Software;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    SDL_Surface* frameSurface_ = nullptr;  // wraps the frame's pixels for the software path
};

}  // namespace host
