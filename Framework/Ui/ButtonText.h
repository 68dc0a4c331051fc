#pragma once

#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Engine/Text.h"
#include "Engine/Visual.h"
#include "Framework/Ui/ColorBlock.h"

namespace Quorin {

// A button whose label and extra graphics follow its state colours, as ButtonMultiGraphic does
// (label first, then the extras in order), from the button's own colours (syncColorTint) or from
// m_TextColorBlock. Without a label nothing beyond the button's own picture is tinted.
class ButtonText : public engine::Button {
public:
    engine::Handle<engine::Text> m_Text;
    std::vector<engine::Handle<engine::Visual>> listExtraGraphic;
    bool syncColorTint = true;
    ColorBlock m_TextColorBlock;

    engine::Text* uiText() const { return m_Text.get(); }
    // Does nothing without a label.
    void setText(const std::string& text);
    void setActive(bool isActive);
    void setColorTintNormal(engine::Color color);

protected:
    void applyState(engine::ButtonState state, bool instant) override;
    void clearState() override;

private:
    TintFader fader_;
};

}  // namespace Quorin
