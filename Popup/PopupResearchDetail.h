#pragma once

#include <string_view>

#include "Engine/Object.h"
#include "Framework/Ui/Popup.h"
#include "Helper/ResearchInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quorin {

class ItemNode;

// The details of one research node: its effect and price, and the button that buys it once its
// parent is researched.
class PopupResearchDetail : public Popup {
public:
    static constexpr std::string_view kTextInfor = "Research the node before it first";

    // Authored.
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textEffect;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::SceneObject> currencyGold;
    engine::Handle<engine::SceneObject> currencyMagicRune;
    engine::Handle<engine::SceneObject> currencyTimeRune;
    engine::Handle<ItemNode> nodeButtonResearch;  // positive: research; negative: researched
    engine::Handle<engine::SceneObject> CoverLocked;
    engine::Handle<engine::Text> textInfor;

    ResearchInfo researchInfo;

    void setData(const ResearchInfo& info);
    // Pays the node's price and marks it researched, in one commit; a node already researched, or
    // whose parent is not, is not bought.
    void onClickButtonResearch();
};

}  // namespace Quorin
