// Coupons against the local backend (scripts/backend.sh): a coupon object of each class, named
// by a test's own map, is redeemed once in all, its reward in the store and its object gone; an
// offline code used on one device travels with the cloud save and is refused on the device that
// restores it.
#include "lobby/rewards/OnlineBackendTestSupport.h"
#include "platform/scene/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

using H = HelloWorld;

class CouponBackendTest : public OnlineBackendTest {
protected:
    void confirm(HelloWorld* scene, const std::string& code) {
        scene->gs_input = code;
        scene->menuCallback(H::tagCouponOk);
    }
    bool answered(HelloWorld* scene, const std::string& text) {
        return waitUntil([&] { return scene->gp_couponLabel->getString() == text; });
    }
};

TEST_F(CouponBackendTest, ACouponOfEachClassIsRedeemedOnceInAll) {
    struct Case {
        const char* cls;
        const char* map;
        const char* code;
        int keys;
    };
    for (const Case& c : {Case{"coupon", "translationGN_cpon.json", "GRAVE123", 10},
                          Case{"coupon2", "translationGN_cpon2.json", "NOOK45", 30}}) {
        SCOPED_TRACE(c.cls);
        const std::string id = backend.makeCoupon(c.cls);
        ASSERT_FALSE(id.empty()) << "scripts/backend.sh coupon " << c.cls;
        writeTextFile(c.map, std::string(R"({"COUPON": {")") + c.code + R"(": ")" + id + R"("}})");
        newDevice();
        HelloWorld* scene = freshLobby();

        confirm(scene, c.code);
        ASSERT_TRUE(waitUntil([&] { return load("DB_KEY") == c.keys; }))
            << scene->gp_couponLabel->getString();
        EXPECT_EQ(load("DB_CASH"), 10);
        EXPECT_EQ(load("DB_GOLD"), 50000);
        EXPECT_EQ(load("DB_Gotcha", 1), 3);
        EXPECT_TRUE(engine.logged("ObjectId = " + id));

        // The object is gone: the same code again, on this device or any other, finds nothing.
        engine.advanceSeconds(2);
        confirm(scene, c.code);
        EXPECT_TRUE(answered(scene, "Menu27")) << scene->gp_couponLabel->getString();
        newDevice();
        scene = freshLobby();
        confirm(scene, c.code);
        EXPECT_TRUE(answered(scene, "Menu27")) << scene->gp_couponLabel->getString();
        engine.advanceSeconds(6);
        EXPECT_EQ(load("DB_CASH"), 0) << "the second device is paid nothing";
    }
}

TEST_F(CouponBackendTest, AnOfflineCodeUsedOnOneDeviceIsRefusedWhereItsSaveIsRestored) {
    const std::string code = "STANDINCODEF";  // 3 diamonds
    HelloWorld* scene = freshLobby();
    confirm(scene, code);
    engine.advanceSeconds(2);
    ASSERT_EQ(load("DB_CASH"), 3);
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    ASSERT_TRUE(signUp(email)) << lobby()->gp_loginState->getString();

    newDevice();
    gn::RefPtr<HelloWorld> before(freshLobby());
    press(H::tagLogin, email, kPassword);
    HelloWorld* after = rebuiltAfter(before.get());
    ASSERT_NE(after, nullptr) << before->gp_loginState->getString();
    ASSERT_EQ(load("DB_CASH"), 3) << "the first device's progress";
    confirm(after, code);
    EXPECT_EQ(after->gp_couponLabel->getString(), "Menu27");
    engine.advanceSeconds(2);
    EXPECT_EQ(load("DB_CASH"), 3);
}

}  // namespace
}  // namespace gravenook::test
