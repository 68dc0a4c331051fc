#include "Engine/ImmediateGui.h"

#include <algorithm>

namespace engine {

namespace {

struct View {
    Vector2 offset;
    Rect clip;
};

struct GuiState {
    int width = 1080, height = 1920;
    std::vector<GuiDrawer*> drawers;
    std::vector<ImmediateGui::Command> commands, building;
    std::vector<View> views;
    std::vector<Vector2> clicks;
    std::vector<GuiTouch> touches;
};

GuiState& gui() {
    static auto* s = new GuiState();
    return *s;
}

Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

View current() {
    GuiState& s = gui();
    if (s.views.empty()) return {{0, 0}, {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}};
    return s.views.back();
}

ImmediateGui::Command& record(ImmediateGui::Command::Kind kind, Rect rect, const std::string& text,
                              const GuiStyle& style) {
    const View v = current();
    rect.x += v.offset.x;
    rect.y += v.offset.y;
    gui().building.push_back({kind, rect, v.clip, text, style});
    return gui().building.back();
}

}  // namespace

void ImmediateGui::setScreenSize(int width, int height) {
    gui().width = width;
    gui().height = height;
}
int ImmediateGui::screenWidth() { return gui().width; }
int ImmediateGui::screenHeight() { return gui().height; }

void ImmediateGui::addDrawer(GuiDrawer* drawer) {
    auto& d = gui().drawers;
    if (drawer && std::find(d.begin(), d.end(), drawer) == d.end()) d.push_back(drawer);
}

void ImmediateGui::removeDrawer(GuiDrawer* drawer) {
    auto& d = gui().drawers;
    d.erase(std::remove(d.begin(), d.end(), drawer), d.end());
}

void ImmediateGui::drawFrame() {
    GuiState& s = gui();
    s.building.clear();
    s.views.clear();
    // A copy: a drawer may add or remove drawers while drawing.
    const std::vector<GuiDrawer*> drawers = s.drawers;
    for (GuiDrawer* d : drawers)
        if (std::find(s.drawers.begin(), s.drawers.end(), d) != s.drawers.end()) d->onGui();
    s.commands.swap(s.building);
    s.views.clear();
    s.clicks.clear();
}

const std::vector<ImmediateGui::Command>& ImmediateGui::commands() { return gui().commands; }

void ImmediateGui::label(Rect rect, const std::string& text, const GuiStyle& style) {
    record(Command::Kind::Label, rect, text, style);
}

bool ImmediateGui::button(Rect rect, const std::string& text, const GuiStyle& style) {
    const Command& c = record(Command::Kind::Button, rect, text, style);
    const Rect visible = intersect(c.rect, c.clip);
    auto& clicks = gui().clicks;
    for (auto it = clicks.begin(); it != clicks.end(); ++it) {
        if (visible.width > 0 && visible.height > 0 && visible.contains(*it)) {
            clicks.erase(it);
            return true;
        }
    }
    return false;
}

Vector2 ImmediateGui::beginScrollView(Rect position, Vector2 scroll, Rect content) {
    const View outer = current();
    Rect placed = position;
    placed.x += outer.offset.x;
    placed.y += outer.offset.y;
    (void)content;  // no scroll bars: the content only bounds what the caller lays out
    gui().views.push_back({{placed.x - scroll.x, placed.y - scroll.y}, intersect(placed, outer.clip)});
    return scroll;
}

void ImmediateGui::endScrollView() {
    if (!gui().views.empty()) gui().views.pop_back();
}

void ImmediateGui::click(Vector2 guiPoint) { gui().clicks.push_back(guiPoint); }
void ImmediateGui::setTouches(std::vector<GuiTouch> touches) { gui().touches = std::move(touches); }
const std::vector<GuiTouch>& ImmediateGui::touches() { return gui().touches; }

void ImmediateGui::reset() {
    gui() = GuiState();
}

}  // namespace engine
