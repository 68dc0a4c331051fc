#pragma once

#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Image.h"
#include "Engine/Object.h"
#include "Engine/Slider.h"
#include "Engine/Text.h"

namespace Quorin {

// A slider with a caption and a reachable fill picture.
class SliderText : public engine::Component {
public:
    // The child of a slider that holds its fill, by name.
    static constexpr std::string_view kFillAreaName = "Fill Area";

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> textProgress;
    engine::Handle<engine::Image> imageFill;

    virtual float value() const;
    virtual void setValue(float value);
    void setText(const std::string& text);
    void setImageFill(const std::string& sprite);

    // Content set-up: the slider on its object, the first label below it and the first image below
    // the slider's fill area.
    void resetReferences();
};

// A SliderText whose fill shows `unfulfilled` below 1 and `fulfilled` from 1 on.
class SliderTextSpriteTrigger : public SliderText {
public:
    std::string unfulfilled;
    std::string fulfilled;

    void setValue(float value) override;
};

}  // namespace Quorin
