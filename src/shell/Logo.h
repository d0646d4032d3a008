// The title screen: splash and version over the title background, the title music, the server
// time and version check, the title's three sheets loaded in the background, the one-time
// migration of the previous save format, then the title texts and a looping animation and a
// wait for one touch, which continues into the lobby or starts a new game and the prologue.
// Every input of the application is held off from creation until the texts are shown.
#pragma once

#include "platform/scene/Layer.h"
#include "shell/TextureBatch.h"

#include <array>
#include <string>
#include <string_view>

namespace gn {
class HttpClient;
class HttpResponse;
class Menu;
class Scene;
class Sprite;
}  // namespace gn

namespace gravenook {

inline constexpr int kGameVersion = 160;
inline constexpr std::string_view kGameVersionText = "Ver.1.6.0";

class Logo : public gn::Layer {
public:
    // A new scene whose only child is a fresh Logo.
    static gn::Scene* createScene();
    // Null when the layer's initialisation fails.
    static Logo* create();

    // ---- LogoSetup.cpp: creation, loading, the ready screen, leaving
    void onExit() override;
    void loadImages(float dt);
    void TitleStart();
    void TransiationString();

    // ---- LogoInput.cpp: the starting touch, the back key, the update button
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    void UpdateLink();

    // ---- LogoVersionCheck.cpp: the server time and version request
    void setTimeVerData();
    void onHttpRequestCompleted(gn::HttpClient* client, gn::HttpResponse* response);

    // ---- LogoSaveData.cpp: the store, the new-game defaults and the legacy migration
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void SettingDataFile();
    void isHaveSaveFile();
    [[nodiscard]] int Frev_LoadData(const std::string& name, int index);
    [[nodiscard]] static std::string encryptDecrypt(const std::string& text, const std::string& key);

    // ---- what tests and the neighbouring screens look at
    int version() const { return gi_version; }
    gn::Menu* updateMenu() const { return gp_updateMenu; }
    gn::Sprite* loadingSprite() const { return gp_loadingSprite; }
    int imagesLoaded() const { return textureBatch.completed(); }
    const std::array<std::string, 3>& texts() const { return textTable; }

protected:
    bool init();

private:
    int gi_fontIndex = 0;                  // into fontList
    std::array<std::string, 3> textTable;  // "Logo1", "Logo2", "Logo3"
    int gi_version = 0;
    gn::Menu* gp_updateMenu = nullptr;  // children of the layer, held by it
    gn::Sprite* gp_background = nullptr;
    gn::Sprite* gp_loadingSprite = nullptr;
    TextureBatch textureBatch;       // the title's sheets
    std::string gs_legacyKeySource;  // key material of the previous save format
    int gi_upgradeHero = 0;          // hero number of the "DB_Upgrade" names
};

}  // namespace gravenook
