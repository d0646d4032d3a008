#include "shell/TextTable.h"

#include "platform/store/SettingsStore.h"

namespace gravenook {

const LanguageFile& currentLanguage() {
    const int setting = gn::settings().getInt(kLanguageSettingKey, 0);
    // Until the device service is wired in, an undecided setting reads as English.
    return chooseLanguage(setting, [] { return TextLanguage::English; });
}

}  // namespace gravenook
