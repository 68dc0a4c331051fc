#pragma once

#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Rect.h"
#include "Engine/Vector.h"

namespace engine {

// How an immediate-mode label or button looks. Sizes are screen pixels.
struct GuiStyle {
    int fontSize = 14;
    Color color = Color::white();
    bool wordWrap = false;
    bool centered = false;
    bool background = false;  // a button's plate behind the text
};

// One touch as the immediate-mode interface sees it: screen pixels from the lower-left corner, y up.
struct GuiTouch {
    enum class Phase { Began, Moved, Stationary, Ended };
    Phase phase = Phase::Began;
    Vector2 position;
    Vector2 deltaPosition;
};

// A component part that draws an immediate-mode interface when the engine asks.
class GuiDrawer {
public:
    virtual ~GuiDrawer() = default;
    virtual void onGui() = 0;
};

// The immediate-mode interface: labels, buttons and scroll views drawn anew at each drawing, in
// GUI space (screen pixels, origin at the top-left corner, y down).
// - drawFrame() runs the registered drawers' onGui in the order registered; their commands replace
//   those of the previous drawing, and SceneDrawer paints them over everything else.
// - A scroll view shifts what is drawn inside it by its position minus its scroll and clips it to
//   its rectangle; the scroll is the caller's (there are no scroll bars).
// - A click (queued by the host or a test) goes to the first button drawn at the next drawing
//   whose visible part holds the point; that button returns true once. Clicks no button took are
//   dropped after the drawing.
// - Touches are what the host last reported, read by components in their frame handlers.
// Main thread only; the state is the process's, reset() clears it.
class ImmediateGui {
public:
    struct Command {
        enum class Kind { Label, Button };
        Kind kind = Kind::Label;
        Rect rect;  // GUI space, after scrolling
        Rect clip;  // the visible part is rect ∩ clip
        std::string text;
        GuiStyle style;
    };

    static void setScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    static void addDrawer(GuiDrawer* drawer);
    static void removeDrawer(GuiDrawer* drawer);
    static void drawFrame();
    static const std::vector<Command>& commands();

    // Inside onGui.
    static void label(Rect rect, const std::string& text, const GuiStyle& style);
    static bool button(Rect rect, const std::string& text, const GuiStyle& style);
    static Vector2 beginScrollView(Rect position, Vector2 scroll, Rect content);
    static void endScrollView();

    static void click(Vector2 guiPoint);
    static void setTouches(std::vector<GuiTouch> touches);
    static const std::vector<GuiTouch>& touches();

    static void reset();
};

}  // namespace engine
