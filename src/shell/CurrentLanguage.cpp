/*
 * Picks the game's text language from the saved setting, with the device's language supplied as a
 * callback for the chooser to consult.
 */
#include "platform/services/Device.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

namespace gravenook {
namespace {

TextLanguage deviceTextLanguage() {
    switch (gn::device().language()) {
        case gn::DeviceLanguage::Korean:
            return TextLanguage::Korean;
        case gn::DeviceLanguage::Japanese:
            return TextLanguage::Japanese;
        case gn::DeviceLanguage::Other:
            break;
    }
    // Devices reporting neither Korean nor Japanese get English.
    return TextLanguage::English;
}

}  // namespace

const LanguageFile& currentLanguage() {
    // An unset setting reads as 0.
    return chooseLanguage(gn::settings().getInt(kLanguageSettingKey, 0), deviceTextLanguage);
}

}  // namespace gravenook
