#pragma once

#include <vector>

#include "Engine/Button.h"
#include "Engine/Color.h"
#include "Engine/Object.h"
#include "Engine/Visual.h"
#include "Framework/Ui/ColorBlock.h"

namespace Quorin {

// A button whose extra graphics follow its state colours: after the button's own tint, each extra
// graphic cross-fades (on real time, alpha included) to the state's colour of the button's own
// colours (syncColorTint) or of m_ExtraColorBlock, times that block's multiplier. Clearing the
// state (the button disabled) sets them back to white at once.
class ButtonMultiGraphic : public engine::Button {
public:
    std::vector<engine::Handle<engine::Visual>> listExtraGraphic;
    bool syncColorTint = true;
    ColorBlock m_ExtraColorBlock;

    void setActive(bool isActive);
    // Replaces the normal colour of the button's own colours and re-applies the current state.
    void setColorTintNormal(engine::Color color);

protected:
    void applyState(engine::ButtonState state, bool instant) override;
    void clearState() override;

private:
    TintFader fader_;
};

}  // namespace Quorin
