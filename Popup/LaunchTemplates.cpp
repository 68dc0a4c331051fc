/*
 * Registers builders for the settings and nickname popups with the template store, each under its
 * popup's path. A builder adds the popup component to the root first, because the buttons and
 * switches made after it are bound to that component's methods. Widgets the popup needs later,
 * such as switches, the version text and the invalid-name notice, are stored in its fields as they
 * are made.
 */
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

#include "Popup/TemplateParts.h"

namespace Quorin {

namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace TemplateParts;

// A switch row: its caption, and a button showing On or Off that calls `onToggle`.
ItemNode* switchRow(SceneObject& root, PopupSetting* popup, const char* name, float y, const char* caption,
                    void (PopupSetting::*onToggle)()) {
    label(root, std::string(name) + "Caption", {360, 80}, {-170, y}, 40, caption, engine::TextAlignment::Left);
    // The toggle gets an empty caption because each look carries its own label, so the word
    // changes together with the look.
    ItemNode* node = toggle(root, name, {220, 100}, {220, y}, popup, onToggle, "", "SettingSwitchOn", "SettingSwitchOff");
    label(*node->itemPositive, "Label", {220, 100}, {0, 0}, 36, "On");
    label(*node->itemNegative, "Label", {220, 100}, {0, 0}, 36, "Off");
    return node;
}

void setting() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupSetting>(), [](SceneObject& root) {
        // The root stretches with its parent, while the parts keep fixed sizes and positions.
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupSetting>();
        popup->hideOnTouchOut = true;
        picture(root, "Panel", {860, 1100}, {0, 0}, "SettingPanel", true);
        label(root, "Title", {760, 90}, {0, 470}, 56, "Settings");
        // The switch rows step down by 130: 330, 200, 70. A fourth at -60 would run into the
        // button row at -80, so adding one means moving what lies below.
        popup->nodeMusic = switchRow(root, popup, "Music", 330, "Music", &PopupSetting::onClickButtonMusic);
        popup->nodeSound = switchRow(root, popup, "Sound", 200, "Sound", &PopupSetting::onClickButtonSound);
        popup->nodeVibration =
            switchRow(root, popup, "Vibration", 70, "Vibration", &PopupSetting::onClickButtonVibration);
        button(root, "ButtonHelp", {340, 110}, {-190, -80}, popup, &PopupSetting::onClickButtonHelp, "Help", "SettingButton");
        button(root, "ButtonPolicy", {340, 110}, {190, -80}, popup, &PopupSetting::onClickButtonPolicy, "Privacy", "SettingButton");
        button(root, "ButtonRestorePurchases", {340, 110}, {-190, -210}, popup, &PopupSetting::onClickButtonRestorePurchases, "Restore", "SettingButton");
        button(root, "ButtonOtherGames", {340, 110}, {190, -210}, popup, &PopupSetting::onClickButtonOtherGames, "More games", "SettingButton");
        // Made without text; the popup reaches it through textVersion.
        popup->textVersion = label(root, "Version", {760, 50}, {0, -350}, 30);
        // The class is named explicitly because Close is taken from Popup while the pointer is a
        // PopupSetting.
        button<Popup>(root, "ButtonClose", {110, 110}, {380, 490}, popup, &Popup::Close, "X", "SettingButtonClose");
    });
}

void nickName() {
    engine::TemplateStore::registerTemplate(PrefabCatalog::getPathPopup<PopupNickName>(), [](SceneObject& root) {
        root.rect().stretch = true;
        auto* popup = root.addComponent<PopupNickName>();
        picture(root, "Panel", {860, 640}, {0, 0}, "SettingPanel", true);
        label(root, "Title", {760, 90}, {0, 230}, 52, "Choose your name");
        // The picture's object doubles as the input field: the InputField component sits on it,
        // and the label made under it is the text component it writes to.
        SceneObject* field = picture(root, "InputField", {640, 110}, {0, 70}, "SettingInput", true)->owner();
        auto* input = field->addComponent<engine::InputField>();
        input->textComponent = label(*field, "Text", {600, 100}, {0, 0}, 46);
        popup->inputField = input;
        SceneObject* notice = box(root, "NotiInvalid", {760, 60}, {0, -30});
        label(*notice, "Label", {760, 60}, {0, 0}, 30, "3 to 20 letters or digits, no spaces");
        // The name rule starts hidden; the popup holds the whole box, so switching that one object
        // shows or hides the label with it.
        notice->setActive(false);
        popup->notiInvalid = notice;
        button(root, "ButtonSave", {340, 120}, {0, -180}, popup, &PopupNickName::onClickButtonSave, "Save", "SettingButtonSave");
    });
}

}  // namespace

// Neither builder uses anything the other makes, so their order is free.
void LaunchTemplates::registerAll() {
    setting();
    nickName();
}

}  // namespace Quorin
