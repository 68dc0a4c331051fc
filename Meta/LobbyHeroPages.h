#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace Quorin {

class ScrollRectBase;

// The contents of the lobby's Hero and Relic pages: the selected item with its stats and buttons
// above a scrolling grid of every hero or relic (and, for relics, the row of the six equipped
// slots). Each grid scrolls up and down and hands sideways drags to the pager. Laid out on the
// design width (1080); the grid stretches to the page's height.
class LobbyHeroPages {
public:
    static constexpr std::string_view kPathRowHero = "Ui/Lobby/RowHero";
    static constexpr std::string_view kPathRowRelic = "Ui/Lobby/RowRelic";

    // The row templates the lists copy; registered once.
    static void registerTemplates();
    // Into the hero page's hero sub layout.
    static void buildHeroList(engine::SceneObject& subLayout, ScrollRectBase* pager);
    // Into the relic page, below the lobby's top HUD (`topInset`) and above its bar (`bottomInset`).
    static void buildRelicPage(engine::SceneObject& page, ScrollRectBase* pager, float topInset, float bottomInset);
};

}  // namespace Quorin
