// The one hit box of a monster: every shot, skill, servant attack and the monster's own contact
// with the hero test this rectangle, derived afresh from the nodes at each call so it follows
// the current pose, the spin of a trap and the shield of boss 103.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/StageProgress.h"
#include "platform/scene/SkeletonNode.h"

namespace gravenook {
namespace {

// With (X, Y) the holder's position and w x h the size of the measured node's bounding box:
// origin x = X + xShare * w + dx, origin y = Y + yShare * h + dy,
// width = widthShare * w + dw, height = heightShare * h + dh.
struct Box {
    float xShare, dx;
    float yShare, dy;
    float widthShare, dw;
    float heightShare, dh;
};

// Centred on the foot point, standing on it: the body as drawn.
constexpr Box kWholeBody{-0.5f, 0, 0, 0, 1, 0, 1, 0};

struct KindBox {
    int kind;  // the base form; the stronger form (+1000) shares the row
    Box box;
};
constexpr KindBox kKindBoxes[] = {
    {2, {-0.5f, 10, -0.5f, 0, 1, -30, 1, -30}},      {11, {-0.5f, -15, 0, -40, 1, -30, 1, -30}},
    {12, {-0.5f, 0, -0.5f, 0, 1, 0, 1, 0}},          {13, {-0.5f, -10, 0, -20, 1, -25, 1, -10}},
    {14, {-0.5f, -10, 0, 0, 1, -60, 1, -20}},        {21, {-0.5f, 10, 0, 10, 1, -60, 1, -40}},
    {22, {-0.5f, 45, 0, -70, 1, -120, 1, -30}},      {23, {-0.5f, 20, 0, -40, 1, -60, 1, -80}},
    {32, {-0.5f, -20, -0.5f, -40, 1, -40, 1, -100}}, {101, {0, 200, 0, 0, 1, -400, 1, -70}},
    {102, {0, -150, 0, -80, 1, -70, 1, -170}},       {104, {0, -20, 0, -120, 1, -50, 1, -140}},
};

// Boss 103 offers a small target off its foot point while its shield holds, its body once
// knocked down; in the boss wave it stands bigger, so both boxes move.
struct ShieldBossBox {
    bool knockedDown;
    bool bossWave;
    Box box;
};
constexpr ShieldBossBox kShieldBossBoxes[] = {
    {false, false, {0, -240, 0, 100, 0, 50, 0, 30}},
    {true, false, {0, -150, 0, -70, 1, 0, 1, -100}},
    {false, true, {0, -320, 0, 130, 0, 50, 0, 30}},
    {true, true, {0, -90, 0, -120, 1, 0, 1, -160}},
};
constexpr int kShieldBossKind = 103;

// The traps are measured by their holder: the trap sprite itself, or kind 12's "null.png".
bool measuredByHolder(int kind) {
    return kind == 2 || kind == 12 || kind == 32;
}

}  // namespace

gn::Rect Enemy::monRect() const {
    const gn::Node* holder = gp_holder.get();
    const gn::Node* measured = measuredByHolder(gi_kind) ? holder : gp_spine.get();
    const gn::Size size = measured ? measured->getBoundingBox().size : gn::Size{};
    const gn::Vec2 at = holder ? holder->getPosition() : gn::Vec2{};

    const int base = baseKind(gi_kind);
    Box box = kWholeBody;
    for (const KindBox& row : kKindBoxes) {
        if (row.kind == base) box = row.box;
    }
    if (base == kShieldBossKind) {
        const bool bossWave = gp_scene && isBossWave(gp_scene->gi_subStage);
        for (const ShieldBossBox& row : kShieldBossBoxes) {
            if (row.knockedDown == gb_bossDown && row.bossWave == bossWave) box = row.box;
        }
    }
    return {at.x + box.xShare * size.width + box.dx, at.y + box.yShare * size.height + box.dy,
            box.widthShare * size.width + box.dw, box.heightShare * size.height + box.dh};
}

}  // namespace gravenook
