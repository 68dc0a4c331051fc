#pragma once

#include <string_view>

#include "Engine/InputField.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Framework/Ui/BackPressHandler.h"
#include "Framework/Ui/Popup.h"

namespace Quorin {

// The nickname screen; a name must be chosen, so the back key is refused. A name is 3 to 20
// characters (counted in UTF-16 units), each a letter or a digit of any script; an invalid one
// shows the notice and saves nothing.
class PopupNickName : public Popup {
public:
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 20;

    // Authored.
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::SceneObject> notiInvalid;

    bool isInputFieldValid() const;
    static bool isValidName(std::string_view name);
    void onClickButtonSave();
    void onInputValueChanged();

    bool onBackPress() override { return BackPressHandler::BACK_PRESS_DISABLED; }

protected:
    void onCreate() override;
    void onFirstFrame() override;
};

}  // namespace Quorin
