#pragma once

#include "Engine/Vector.h"

namespace engine {
class PixelCanvas;
class SceneDrawer;
}  // namespace engine

namespace host {

// What happened in the window since the last pump.
struct DisplayEvents {
    bool closed = false;      // the window was closed: the game quits
    bool screenshot = false;  // the screenshot key was pressed
    bool resized = false;     // or uncovered: the frame is drawn and shown afresh
    bool minimised = false;   // the window is minimised now
};

// A window the host shows its frames in. Pumping hands the window's input to the engine (pointer,
// wheel and keys as Input events, mapped to screen space through the drawer; focus and minimise as
// Application notices) and reports the rest.
class HostDisplay {
public:
    virtual ~HostDisplay() = default;
    virtual DisplayEvents pump(const engine::SceneDrawer& mapping) = 0;
    virtual engine::Vector2Int size() const = 0;  // in pixels
    virtual void present(const engine::PixelCanvas& frame) = 0;
    virtual double seconds() const = 0;  // a monotonic clock
    virtual void sleep(double seconds) = 0;
};

}  // namespace host
