// The game's application object: what the engine calls when the platform part has started
// it, and when the app goes to the background or comes back. Launching configures the engine
// for this game and runs the title screen, the only scene ever run without the loading scene.
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/GraphicsView.h"
#include "shell/ScreenRegistry.h"

#include <array>
#include <string_view>

namespace gravenook {

// The window title of a view the game makes itself.
inline constexpr std::string_view kWindowTitle = "Gravenook";
inline constexpr gn::GLContextAttrs kContextAttrs{8, 8, 8, 8, 24, 8};
// Every screen names its files bare or with a folder part of its own; these are tried in order.
// There are no effect folders 05 and 07.
inline constexpr std::array<std::string_view, 10> kResourceFolders{
    "Sprite",
    "Spine",
    "fonts",
    "ValtrixSound/1.BGM",
    "ValtrixSound/2.Effect/01 Interface Effect",
    "ValtrixSound/2.Effect/02 Character Effect",
    "ValtrixSound/2.Effect/03 Skill Effect",
    "ValtrixSound/2.Effect/04 Item Effect",
    "ValtrixSound/2.Effect/06 Demon Effect",
    "ValtrixSound/2.Effect/08 UNIT EFFECT",
};
inline constexpr float kFrameIntervalSeconds = 1.0f / 60.0f;

class AppDelegate : public gn::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Only the frame loop stops and starts: music, the scene, its timers and actions stay as
    // they are and carry on where they stopped.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A development host may start on another screen by name ("title", "story", "lobby",
    // "battle", "result", "records", "shop", "stages", "tower"), reached through the loading
    // scene like any switch. False, and nothing changed, when no screen has that name.
    [[nodiscard]] bool setFirstScreen(std::string_view name);

private:
    Screen firstScreen_ = Screen::Title;
};

// The library's entry, called once when the platform part loads the game: logs one line and
// makes the application object, which lives as long as the process and registers itself as
// the engine's application. Later calls return the same object.
AppDelegate& loadGameLibrary();

}  // namespace gravenook
