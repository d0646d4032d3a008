/*
 * Keeps one compile-time table that ties each screen number to its name and to two scene builders,
 * one through a loading scene and one direct. Lookups by screen index the table, while the lookup
 * by name scans it. goTo takes the scene of the loading builder and passes it to the director.
 */
#include "shell/ScreenRegistry.h"

#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "results/GameResult.h"
#include "results/RankScene.h"
#include "shell/LoadingScene.h"
#include "shell/Logo.h"
#include "shell/StoryScene.h"
#include "shop/ShopScene.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

struct ScreenRow {
    Screen screen;
    std::string_view name;
    gn::Scene* (*loading)();  // through LoadingScene<T>
    gn::Scene* (*direct)();   // T::createScene
};

// Stores only function addresses, so the table can be a constant and no scene is built until a
// caller invokes one of the pointers.
template <typename T>
constexpr ScreenRow row(Screen screen, std::string_view name) {
    return {screen, name, &LoadingScene<T>::scene, &T::createScene};
}

constexpr std::array kScreens{
    row<Logo>(Screen::Title, "title"),         row<StoryScene>(Screen::Story, "story"),
    row<HelloWorld>(Screen::Lobby, "lobby"),   row<GameScene>(Screen::Battle, "battle"),
    row<GameResult>(Screen::Result, "result"), row<RankScene>(Screen::Records, "records"),
    row<ShopScene>(Screen::Shop, "shop"),      row<StageScene>(Screen::Stages, "stages"),
    row<StageScene2>(Screen::Tower, "tower"),
};

// Every enumerator has its row, in enumeration order, so a screen is found by its number.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        if (static_cast<std::size_t>(kScreens[i].screen) != i) return false;
    }
    return true;
}
// Tower is number 8, so 9 rows are required. An enumerator added after Tower has to take its place
// in this check.
static_assert(rowsInOrder() && kScreens.size() == static_cast<std::size_t>(Screen::Tower) + 1);

// The index is unchecked, so the argument must be a real enumerator: Shop is 6 and picks the
// seventh row.
const ScreenRow& rowOf(Screen screen) {
    return kScreens[static_cast<std::size_t>(screen)];
}

}  // namespace

void goTo(Screen screen) {
    gn::Director::shared().replaceScene(loadingSceneOf(screen));
}

gn::Scene* loadingSceneOf(Screen screen) {
    return rowOf(screen).loading();
}

gn::Scene* directSceneOf(Screen screen) {
    return rowOf(screen).direct();
}

std::optional<Screen> screenNamed(std::string_view name) {
    // The comparison is exact, so "Shop" does not find "shop".
    const auto found = std::find_if(kScreens.begin(), kScreens.end(),
                                    [name](const ScreenRow& row) { return row.name == name; });
    if (found == kScreens.end()) return std::nullopt;
    return found->screen;
}

std::string_view nameOf(Screen screen) {
    return rowOf(screen).name;
}

}  // namespace gravenook
