// The field items: each id's look, the flight over the hero to the left edge and its length,
// the 20 slots taken lowest first, and an item picked up in flight freed once.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

using FieldItemsTest = HeroTest;

// Counts the slots that hold an item, including items still in flight.
std::size_t itemsOnField(const GameScene& scene) {
    std::size_t taken = 0;
    for (const auto& slot : scene.gp_fieldItem) taken += slot ? 1 : 0;
    return taken;
}

TEST_F(FieldItemsTest, EachItemShowsItsImageWithItsIdAsTag) {
    const std::pair<int, const char*> items[] = {
        {1, "Play_Heart01.png"},        {3, "Play_Heart03.png"},      {4, "Play_SoulJam01.png"},
        {6, "Play_SoulJam03.png"},      {7, "Play_MpPotion01.png"},   {8, "Play_MpPotion02.png"},
        {9, "Play_Sandglass01.png"},    {10, "Play_Sandglass02.png"}, {11, "Play_SuperAttack01.png"},
        {12, "Play_SuperAttack02.png"}, {111, "play_keyitem.png"},    {777, "Play_Essenceitem01.png"},
    };
    std::vector<std::string> frames;
    for (const auto& [id, image] : items) frames.emplace_back(image);
    // Both essence images are cached, so the one shown depends on the mode and not on which frame
    // happens to be available.
    frames.emplace_back("Play_Essenceitem02.png");
    cacheFrames(frames);

    GameScene* scene = buildFor();
    for (const auto& [id, image] : items) {
        SCOPED_TRACE(id);
        scene->itemIn(900, 300, id);
        const gn::Sprite* item = scene->gp_fieldItem[0].get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(madeFrom(item), image);
        EXPECT_EQ(item->getTag(), id);
        EXPECT_EQ(item->getOpacity(), 255);
        EXPECT_EQ(item->getParent(), scene);
        EXPECT_EQ(item->getLocalZOrder(), 4);
        // Empties the slot again so that the next id also lands in slot 0, where the loop looks
        // for it.
        scene->itemInEnd(0);
    }

    // Outside the main mode the essence has its other look, and the same id.
    restart();
    GameScene* timeAttack = buildFor(1, 3);
    timeAttack->itemIn(900, 300, 777);
    EXPECT_EQ(madeFrom(timeAttack->gp_fieldItem[0].get()), "Play_Essenceitem02.png");
    EXPECT_EQ(timeAttack->gp_fieldItem[0]->getTag(), 777);
}

// An ordinary item's flight lasts its start x divided by 400: 2.5 s from 1000 and 0.5 s from 200.
// Item 111 divides by 600 and ends 100 lower.
TEST_F(FieldItemsTest, AnItemArcsOverTheHeroAndLeavesByTheLeftEdgeInTimeByItsStartX) {
    struct Case {
        float x;
        int id;
        double seconds;
        gn::Vec2 end;
    };
    const Case cases[] = {
        {1000, 1, 2.5, {-100, 438}},
        {200, 4, 0.5, {-100, 438}},
        {1000, 111, 1000.0 / 600, {-100, 338}},
    };
    GameScene* scene = buildFor();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        scene->itemIn(row.x, 300, row.id);
        // This reference keeps the sprite alive after the field drops it, so its parent can still
        // be read at the end.
        const gn::RefPtr<gn::Sprite> item(scene->gp_fieldItem[0].get());
        engine.stepFrames(2);
        EXPECT_GT(item->getPositionY(), 300) << "rising over the hero first";
        // Together with the two frames already stepped, this stops just short of landing, about
        // 0.03 s before the end; the next 0.06 s carries the flight past it.
        engine.advanceSeconds(row.seconds - 0.06);
        ASSERT_EQ(scene->gp_fieldItem[0].get(), item.get()) << "still flying at " << engine.now();
        EXPECT_NEAR(item->getPositionX(), row.end.x, 10);
        EXPECT_NEAR(item->getPositionY(), row.end.y, 10);
        engine.advanceSeconds(0.06);
        EXPECT_EQ(scene->gp_fieldItem[0], nullptr) << "left the field";
        EXPECT_EQ(item->getParent(), nullptr);
    }
}

// No time passes in this test, so no flight ends and only the explicit calls free a slot.
TEST_F(FieldItemsTest, TwentySlotsLoseTheNextDropAndAFreedSlotTakesTheOneAfter) {
    GameScene* scene = buildFor();
    for (int i = 0; i < 20; ++i) scene->itemIn(1000, 300, 1 + i % 3);
    EXPECT_EQ(itemsOnField(*scene), 20u);
    const std::size_t children = scene->getChildren().size();
    scene->itemIn(1000, 300, 7);
    EXPECT_EQ(scene->getChildren().size(), children) << "lost without a trace";

    // The higher slot is freed first, so taking 5 shows that the lowest index wins and not the
    // slot freed earliest.
    scene->itemInEnd(13);
    scene->itemInEnd(5);
    scene->itemIn(1000, 300, 7);
    EXPECT_EQ(scene->gp_fieldItem[5]->getTag(), 7) << "the lowest free slot";
    EXPECT_EQ(scene->gp_fieldItem[13], nullptr);
}

// An item's flight ends by freeing its slot. If the first flight kept running, it would do so at
// 0.5 s and remove the item that has since taken slot 0.
TEST_F(FieldItemsTest, AnItemPickedInFlightIsFreedOnceByThePickUp) {
    GameScene* scene = buildFor();
    scene->itemIn(200, 300, 2);  // a 0.5 s flight
    // The frame step's pick-up: marked, its flight stopped, freed after its own exit.
    gn::Sprite* picked = scene->gp_fieldItem[0].get();
    picked->setOpacity(200);
    // Stopping the flight has to come before the slot is reused, because the slot number alone
    // does not tell the two items apart.
    picked->stopAllActions();
    scene->itemInEnd(0);
    scene->itemIn(1000, 300, 3);  // takes the same slot for 2.5 s
    // One second is past the first item's 0.5 s and well inside the second's 2.5 s, so an item
    // missing now could only have been freed by the wrong flight.
    engine.advanceSeconds(1);
    ASSERT_NE(scene->gp_fieldItem[0], nullptr) << "the first item's flight never frees the second";
    EXPECT_EQ(scene->gp_fieldItem[0]->getTag(), 3);
    scene->itemInEnd(0);
    scene->itemInEnd(0);  // freeing an empty slot changes nothing
    // The slots run from 0 to 19, so 20 is one past the last and must be ignored as well.
    scene->itemInEnd(20);
    EXPECT_EQ(itemsOnField(*scene), 0u);
}

}  // namespace
}  // namespace gravenook::test
