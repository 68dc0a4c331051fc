/*
 * Shows the stored settings in the switches and writes each press back to the store. After a press
 * only that switch is redrawn, from the stored value, while enabling the popup redraws all of them
 * and the version.
 */
#include "Popup/PopupSetting.h"

#include <string>

#include "Engine/Application.h"
#include "Framework/Utility/SettingsStore.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

void PopupSetting::onEnable() {
    Popup::onEnable();
    updateUi();
}

void PopupSetting::updateUi() {
    if (nodeMusic) nodeMusic->setPositive(SettingsStore::music > 0);
    if (nodeSound) nodeSound->setPositive(SettingsStore::soundFx > 0);
    if (nodeVibration) nodeVibration->setPositive(SettingsStore::isVibrationEnabled);
    if (textVersion) textVersion->text = std::string(kVersionPrefix) + engine::Application::version();
}

void PopupSetting::onClickButtonMusic() {
    // Any volume other than 0 counts as on: 0.4 goes to 0, and the next press gives 1, not 0.4.
    SettingsStore::setMusicVolume(SettingsStore::music == 0 ? 1.0f : 0.0f);
    if (nodeMusic) nodeMusic->setPositive(SettingsStore::music > 0);
}

void PopupSetting::onClickButtonSound() {
    SettingsStore::setSoundFxVolume(SettingsStore::soundFx == 0 ? 1.0f : 0.0f);
    if (nodeSound) nodeSound->setPositive(SettingsStore::soundFx > 0);
}

void PopupSetting::onClickButtonVibration() {
    SettingsStore::setVibration(!SettingsStore::isVibrationEnabled);
    if (nodeVibration) nodeVibration->setPositive(SettingsStore::isVibrationEnabled);
}

void PopupSetting::onClickButtonHelp() {
    // Only the subject is escaped, since the scheme and separator must stay literal for the link
    // to be read as a mail link.
    engine::Application::openUrl(std::string(kHelpScheme) + std::string(kHelpAddress) + std::string(kHelpSeparator) +
                                 StringUtility::escapeStringToUrl(std::string(kHelpSubject) +
                                                                  engine::Application::productName()));
}

void PopupSetting::onClickButtonPolicy() { engine::Application::openUrl(std::string(kPolicyLink)); }

}  // namespace Quorin
