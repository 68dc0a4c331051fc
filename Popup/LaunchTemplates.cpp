#include "Popup/LaunchTemplates.h"

#include <string>

#include "Engine/Button.h"
#include "Engine/Image.h"
#include "Engine/InputField.h"
#include "Engine/SceneObject.h"
#include "Engine/TemplateStore.h"
#include "Engine/Text.h"
#include "Framework/Ui/ItemNode.h"
#include "Game/PrefabCatalog.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupSetting.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;

SceneObject* box(SceneObject& parent, const char* name, Vector2 size, Vector2 at) {
    SceneObject* o = SceneObject::create(name, &parent).get();
    o->rect().size = size;
    o->setAnchoredPosition(at);
    return o;
}

SceneObject* picture(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const std::string& sprite,
                     bool touchTarget = false) {
    SceneObject* o = box(parent, name, size, at);
    auto* image = o->addComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = touchTarget;
    return o;
}

engine::Text* label(SceneObject& parent, const char* name, Vector2 size, Vector2 at, float fontSize,
                    const std::string& text = {}, engine::TextAlignment align = engine::TextAlignment::Center) {
    auto* t = box(parent, name, size, at)->addComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

// A button whose click calls `onClick` on the popup of the copy it is part of.
template <typename P>
SceneObject* button(SceneObject& parent, const char* name, Vector2 size, Vector2 at, P* target, void (P::*onClick)(),
                    const std::string& text, const std::string& sprite = "SettingButton") {
    SceneObject* o = picture(parent, name, size, at, sprite, true);
    const engine::Handle<P> handle(target);  // retargeted into each copy
    o->addComponent<engine::Button>()->onClick.add([handle, onClick] {
        if (P* p = handle.get()) (p->*onClick)();
    });
    if (!text.empty()) label(*o, "Label", size, {0, 0}, size.y * 0.36f, text);
    return o;
}

// A switch row: its caption, and a button showing On or Off that calls `onToggle`.
ItemNode* switchRow(SceneObject& root, PopupSetting* popup, const char* name, float y, const char* caption,
                    void (PopupSetting::*onToggle)()) {
    label(root, (std::string(name) + "Caption").c_str(), {360, 80}, {-170, y}, 40, caption, engine::TextAlignment::Left);
    SceneObject* o = button(root, name, {220, 100}, {220, y}, popup, onToggle, "");
    auto* node = o->addComponent<ItemNode>();
    node->itemPositive = picture(*o, "On", {220, 100}, {0, 0}, "SettingSwitchOn");
    label(*node->itemPositive, "Label", {220, 100}, {0, 0}, 36, "On");
    node->itemNegative = picture(*o, "Off", {220, 100}, {0, 0}, "SettingSwitchOff");
    label(*node->itemNegative, "Label", {220, 100}, {0, 0}, 36, "Off");
    return node;
}

void setting() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSetting>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSetting>();
        popup->hideOnTouchOut = true;
        picture(root, "Panel", {860, 1100}, {0, 0}, "SettingPanel", true);
        label(root, "Title", {760, 90}, {0, 470}, 56, "Settings");
        popup->nodeMusic = switchRow(root, popup, "Music", 330, "Music", &PopupSetting::onClickButtonMusic);
        popup->nodeSound = switchRow(root, popup, "Sound", 200, "Sound", &PopupSetting::onClickButtonSound);
        popup->nodeVibration =
            switchRow(root, popup, "Vibration", 70, "Vibration", &PopupSetting::onClickButtonVibration);
        button(root, "ButtonHelp", {340, 110}, {-190, -80}, popup, &PopupSetting::onClickButtonHelp, "Help");
        button(root, "ButtonPolicy", {340, 110}, {190, -80}, popup, &PopupSetting::onClickButtonPolicy, "Privacy");
        button(root, "ButtonRestorePurchases", {340, 110}, {-190, -210}, popup,
               &PopupSetting::onClickButtonRestorePurchases, "Restore");
        button(root, "ButtonOtherGames", {340, 110}, {190, -210}, popup, &PopupSetting::onClickButtonOtherGames,
               "More games");
        popup->textVersion = label(root, "Version", {760, 50}, {0, -350}, 30);
        button<Popup>(root, "ButtonClose", {110, 110}, {380, 490}, popup, &Popup::Close, "X", "SettingButtonClose");
    });
}

void nickName() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupNickName>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupNickName>();
        picture(root, "Panel", {860, 640}, {0, 0}, "SettingPanel", true);
        label(root, "Title", {760, 90}, {0, 230}, 52, "Choose your name");
        SceneObject* field = picture(root, "InputField", {640, 110}, {0, 70}, "SettingInput", true);
        auto* input = field->addComponent<engine::InputField>();
        input->textComponent = label(*field, "Text", {600, 100}, {0, 0}, 46);
        popup->inputField = input;
        SceneObject* notice = box(root, "NotiInvalid", {760, 60}, {0, -30});
        label(*notice, "Label", {760, 60}, {0, 0}, 30, "3 to 20 letters or digits, no spaces");
        notice->setActive(false);
        popup->notiInvalid = notice;
        button(root, "ButtonSave", {340, 120}, {0, -180}, popup, &PopupNickName::onClickButtonSave, "Save",
               "SettingButtonSave");
    });
}

}  // namespace

void LaunchTemplates::registerAll() {
    setting();
    nickName();
}

}  // namespace Quorin
