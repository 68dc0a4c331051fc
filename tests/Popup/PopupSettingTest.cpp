/*
 * Covers the settings popup and the nickname popup together. Volume and vibration handlers write
 * through SettingsStore, and the switches mirror the stored values, which must survive a restart.
 * Help and policy are judged by the last URL handed to the application. Nicknames are tested
 * twice: the validation rule by itself, then the popup that applies it, where only a valid name is
 * saved and closes it.
 */
#include "Popup/PopupSetting.h"

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/InputField.h"
#include "Framework/Utility/SettingsStore.h"
#include "Helper/UserProfile.h"
#include "Popup/PopupNickName.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupSettingTest : public WorldPopupTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the settings are loaded.
        WorldPopupTest::SetUp();
        SettingsStore::init();
    }
    PopupSetting* open() {
        hub->showPopupSetting();
        return hub->shownPopup<PopupSetting>();
    }
};

TEST_F(PopupSettingTest, ASwitchTurnsAVolumeFullyOffOrFullyOnAndShowsIt) {
    // A volume between 0 and 1 counts as on, so 0.4 shows a positive switch while sound at 0 shows
    // a negative one.
    SettingsStore::setMusicVolume(0.4f);
    SettingsStore::setSoundFxVolume(0);
    SettingsStore::setVibration(true);
    PopupSetting* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->nodeMusic->isPositive());
    EXPECT_FALSE(popup->nodeSound->isPositive());
    EXPECT_TRUE(popup->nodeVibration->isPositive());
    EXPECT_EQ(popup->textVersion->text, "Version " + engine::Application::version());
    popup->onClickButtonMusic();
    EXPECT_EQ(SettingsStore::music, 0);
    EXPECT_FALSE(popup->nodeMusic->isPositive());
    popup->onClickButtonMusic();
    EXPECT_EQ(SettingsStore::music, 1) << "back to full, not to 0.4";
    popup->onClickButtonSound();
    EXPECT_EQ(SettingsStore::soundFx, 1);
    popup->onClickButtonVibration();
    EXPECT_FALSE(SettingsStore::isVibrationEnabled);
    EXPECT_FALSE(popup->nodeVibration->isPositive());
    restart();
    // Loads the settings again, so the values below come from what was saved and not from the
    // taps' leftovers in memory.
    SettingsStore::init();
    EXPECT_EQ(SettingsStore::music, 1) << "saved at once";
    EXPECT_FALSE(SettingsStore::isVibrationEnabled);
}

TEST_F(PopupSettingTest, HelpOpensAMailWithTheEscapedSubjectAndPolicyItsLink) {
    PopupSetting* popup = open();
    popup->onClickButtonHelp();
    const std::string mail = engine::Application::lastOpenedUrl();
    // rfind with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(mail.rfind("mailto:support@quorin.example?subject=Help%20with%20", 0), 0u) << mail;
    // No raw space may remain anywhere, including in the part of the subject after the prefix.
    EXPECT_EQ(mail.find(' '), std::string::npos);
    popup->onClickButtonPolicy();
    EXPECT_EQ(engine::Application::lastOpenedUrl(), std::string(PopupSetting::kPolicyLink));
}

TEST_F(PopupSettingTest, NicknamesAreThreeToTwentyLettersOrDigitsOfAnyScript) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"ab", false},
        {"abc", true},
        {"abcdefghij0123456789", true},
        {"abcdefghij0123456789x", false},
        {"ab c", false},
        {"ab_c", false},
        {"Жанна", true},
        {"勇者一", true},
        {"٣٤٥", true},
        {"ab\xC3", false},       // cut in the middle of a character
        {"a\xC0\xAF" "b", false},  // an overlong slash
        {"", false},
    };
    // The overlong slash is written as two adjacent literals because a "b" straight after \xAF
    // would be read as one more hex digit.
    for (const auto& c : cases) EXPECT_EQ(PopupNickName::isValidName(c.name), c.valid) << c.name;
    // A character beyond the 16-bit plane counts twice: ten of them are 20 units, eleven too many.
    std::string ten, eleven;
    // Four UTF-8 bytes but one character, so neither a byte count (40) nor a character count (10)
    // would put the limit between these two names.
    for (int i = 0; i < 10; ++i) ten += "\xF0\x9D\x90\x80";  // mathematical bold capital A, a letter
    eleven = ten + "\xF0\x9D\x90\x80";
    EXPECT_TRUE(PopupNickName::isValidName(ten));
    EXPECT_FALSE(PopupNickName::isValidName(eleven));
}

TEST_F(PopupSettingTest, AnInvalidNicknameKeepsThePopupAndTheNoticeGoesWhenTheTextChanges) {
    UserProfile::initMainUser();
    PopupNickName* popup = hub->showPopupNickName();
    step();
    EXPECT_FALSE(popup->notiInvalid->activeSelf());
    // typeText names no field, so the input must already have focus for the typing below to reach
    // it.
    EXPECT_TRUE(popup->inputField->isFocused());
    engine::InputField::typeText("ab");
    popup->onClickButtonSave();
    EXPECT_TRUE(popup->notiInvalid->activeSelf());
    EXPECT_FALSE(engine::PrefStore::hasKey(std::string(UserProfile::kUsernameKey)));
    // Appends to "ab", giving the valid "abc". The notice has to go on the edit itself, before any
    // new save.
    engine::InputField::typeText("c");
    EXPECT_FALSE(popup->notiInvalid->activeSelf());
    // The back key is refused even with a valid name typed; saving is what closes the popup here.
    EXPECT_FALSE(popup->onBackPress());
    popup->onClickButtonSave();
    step(2);
    EXPECT_FALSE(hub->isAlreadyShown<PopupNickName>());
    EXPECT_EQ(engine::PrefStore::getString(std::string(UserProfile::kUsernameKey)), "abc");
}

}  // namespace
}  // namespace Quorin::test
