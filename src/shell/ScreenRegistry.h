// The one way from one screen to the next. A screen names its successor and `goTo` hands the
// engine an empty loading scene, which builds the target only once the old screen has left and
// been released (LoadingScene.h). Only the registry's own file includes the screens, so no two
// screens include each other.
//
//   goTo(Screen::Lobby);
#pragma once

#include <optional>
#include <string_view>

namespace gn {
class Scene;
}

namespace gravenook {

enum class Screen {
    Title,    // Logo
    Story,    // StoryScene, the prologue
    Lobby,    // HelloWorld
    Battle,   // GameScene
    Result,   // GameResult
    Records,  // RankScene
    Shop,     // ShopScene
    Stages,   // StageScene, the time-attack selection
    Tower,    // StageScene2, the infinity tower's floor selection
};

// Replaces the running scene with the loading scene of `screen`, at once and without a
// transition. The caller's code runs on to its end; the switch happens at the engine's next
// scene change.
void goTo(Screen screen);

// The scene goTo hands to the engine: an empty loading scene that builds `screen` once it has
// become the running scene.
[[nodiscard]] gn::Scene* loadingSceneOf(Screen screen);

// The screen itself, built at once: only the start-up runs a screen this way (the title).
[[nodiscard]] gn::Scene* directSceneOf(Screen screen);

// The development names a host may start on ("title", "story", "lobby", "battle", "result",
// "records", "shop", "stages", "tower"); nothing for any other name.
[[nodiscard]] std::optional<Screen> screenNamed(std::string_view name);
[[nodiscard]] std::string_view nameOf(Screen screen);

}  // namespace gravenook
