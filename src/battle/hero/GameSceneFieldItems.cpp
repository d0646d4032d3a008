// The field items a monster's death drops: each takes the first free of the 20 slots and arcs
// from the kill point over the hero towards the left edge, where it leaves the field unless the
// battle's frame step has picked it up on the way (the step stops its flight and frees the slot).
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

// The image of each item id.
struct FieldItemRow {
    int firstId;
    int lastId;
    const char* image;  // numbered from 1 at firstId, or a plain name
};
constexpr std::array<FieldItemRow, 6> kFieldItems{{
    {1, 3, "Play_Heart%02d.png"},
    {4, 6, "Play_SoulJam%02d.png"},
    {7, 8, "Play_MpPotion%02d.png"},
    {9, 10, "Play_Sandglass%02d.png"},
    {11, 12, "Play_SuperAttack%02d.png"},
    {kItemKey, kItemKey, "play_keyitem.png"},
}};

std::string imageOf(int id, bool mainMode) {
    if (id == kItemEssence) return mainMode ? "Play_Essenceitem01.png" : "Play_Essenceitem02.png";
    for (const FieldItemRow& row : kFieldItems) {
        if (id < row.firstId || id > row.lastId) continue;
        return row.firstId == row.lastId ? std::string(row.image) : numbered(row.image, id - row.firstId + 1);
    }
    return {};
}

// Every item arcs over the hero to the left edge; the key flies flatter and faster.
struct Flight {
    gn::Vec2 control;
    gn::Vec2 end;
    float pointsPerSecond;  // of the drop's x
};
constexpr Flight kItemFlight{{250, 538}, {-100, 438}, 400};
constexpr Flight kKeyFlight{{250, 338}, {-100, 338}, 600};

}  // namespace

void GameScene::itemIn(float x, float y, int id) {
    std::size_t slot = 0;
    while (slot < gp_fieldItem.size() && gp_fieldItem[slot]) ++slot;
    if (slot == gp_fieldItem.size()) return;  // the field is full: the drop is lost

    gn::Sprite* item = frameOrEmpty(imageOf(id, battleMode().isMain()));
    item->setPosition({x, y});
    addChild(item, depth::kFieldItems);
    item->setTag(id);
    gp_fieldItem[slot] = item;

    const Flight& flight = id == kItemKey ? kKeyFlight : kItemFlight;
    const int freed = static_cast<int>(slot);
    item->runAction(
        gn::Sequence::create(gn::EaseSineOut::create(gn::BezierTo::create(
                                 x / flight.pointsPerSecond, {{x, y}, flight.control, flight.end})),
                             gn::CallFunc::create([this, freed] { itemInEnd(freed); })));
}

void GameScene::itemInEnd(int slot) {
    if (slot < 0 || slot >= static_cast<int>(gp_fieldItem.size())) return;
    gn::RefPtr<gn::Sprite>& item = gp_fieldItem[static_cast<std::size_t>(slot)];
    if (item) item->removeFromParentAndCleanup(true);
    item = nullptr;
}

}  // namespace gravenook
