#include "Framework/Utility/UiTextLoading.h"

#include <string>

#include "Engine/Text.h"

namespace Quorin {

void UiTextLoading::onFirstFrame() { startRoutine(animate(this)); }

engine::Routine UiTextLoading::animate(UiTextLoading* self) {
    int dotCount = 0;
    for (;;) {
        if (engine::Text* label = self->textLoading.get()) {
            std::string text(kBaseText);
            for (int i = 0; i < dotCount; ++i) text += kDotText;
            label->text = std::move(text);
        }
        co_await engine::wait::seconds(kStepSeconds);
        dotCount = dotCount >= 3 ? 0 : dotCount + 1;
    }
}

}  // namespace Quorin
