// Purchase listener calls arrive on the engine thread only, at the queue's drain, to the
// listener set at that moment; the desktop store answers by its configuration.
#include "platform/services/Purchases.h"

#include "platform/base/TaskQueue.h"
#include "platform/services/DesktopPurchases.h"
#include "support/fakes/RecordingPurchases.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace gn {
namespace {

// Writes one line per listener call, and the thread it ran on.
class LoggingListener : public PurchaseListener {
public:
    void onInitialized(bool ok) override { add(std::string("initialized ") + (ok ? "1" : "0")); }
    void onSuccess(const Product& p) override { add("success " + p.id); }
    void onFailure(const Product& p, const std::string& message) override {
        add("failure " + p.id + " " + message);
    }
    void onCanceled(const Product& p) override { add("canceled " + p.id); }
    void onRestored(const Product& p) override { add("restored " + p.id); }
    // Only the number of products is kept, so a test sees that a catalogue came but not what was
    // in it.
    void onProductRequestSuccess(const std::vector<Product>& products) override {
        add("catalogue " + std::to_string(products.size()));
    }
    void onProductRequestFailure(const std::string& message) override { add("catalogue failed " + message); }
    void onRestoreComplete(bool ok, const std::string& message) override {
        add(std::string("restore complete ") + (ok ? "1 " : "0 ") + message);
    }

    // Grows together with threads, one entry each per callback, so the same index describes the
    // same call.
    std::vector<std::string> lines;
    std::vector<std::thread::id> threads;

private:
    void add(std::string line) {
        lines.push_back(std::move(line));
        // Taken inside the callback, so it is the thread that delivered the call and not the one
        // that queued it.
        threads.push_back(std::this_thread::get_id());
    }
};

// The completion queue is shared by the whole process, so it is emptied before and after each
// test. Otherwise a call left over from one test could run in the next, when its listener_ no
// longer exists.
class PurchasesTest : public ::testing::Test {
protected:
    void SetUp() override { asyncCompletions().clear(); }
    void TearDown() override { asyncCompletions().clear(); }
    LoggingListener listener_;
};

TEST_F(PurchasesTest, CallsFromAnyThreadReachTheListenerOnTheEngineThreadAtTheDrain) {
    RecordingPurchases store;
    store.setListener(&listener_);
    // Sending from another thread may only queue the call; running the listener there would show
    // in the recorded thread ids.
    std::thread platform([&] {
        store.sendSuccess(Product{"hidden_1", {}, {}, {}});
        store.sendRestoreComplete(true, "done");
    });
    // Joining before the next send fixes the queue order: the two calls from the other thread come
    // first, then the failure.
    platform.join();
    store.sendFailure(Product{"dia_1", {}, {}, {}}, "declined");
    EXPECT_TRUE(listener_.lines.empty());

    asyncCompletions().drain();
    EXPECT_EQ(listener_.lines, (std::vector<std::string>{"success hidden_1", "restore complete 1 done",
                                                         "failure dia_1 declined"}));
    // The test thread does the draining, so it stands for the engine thread here.
    for (std::thread::id id : listener_.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(PurchasesTest, CallsQueuedForARemovedListenerAreDropped) {
    RecordingPurchases store;
    store.setPurchaseReply(RecordingPurchases::Reply::Success);
    store.setListener(&listener_);
    store.purchase("hidden_1");
    store.removeListener();  // the lobby left before the store answered
    // The success is still queued at this point. The listener is looked up as the queue drains,
    // finds none, and the call is dropped and not kept for a later listener.
    asyncCompletions().drain();
    EXPECT_TRUE(listener_.lines.empty());

    // A listener set before the drain receives what was queued: the service calls whoever listens.
    LoggingListener shop;
    // No listener is set when this purchase is made; only the one present at the drain counts.
    store.purchase("dia_2");
    store.setListener(&shop);
    asyncCompletions().drain();
    EXPECT_EQ(shop.lines, (std::vector<std::string>{"success dia_2"}));
    // Both purchases are recorded, although the first answer was never delivered.
    EXPECT_EQ(store.purchasedIds(), (std::vector<std::string>{"hidden_1", "dia_2"}));
}

TEST_F(PurchasesTest, CallsQueuedByAServiceThatIsGoneAreDropped) {
    {
        RecordingPurchases store;
        store.setListener(&listener_);
        // The queued call outlives the store, which is destroyed at the end of this scope.
        // Draining must notice that and not reach into the destroyed object; listener_ is still
        // alive, so an empty list means the call was dropped.
        store.sendInitialized(true);
    }
    asyncCompletions().drain();
    EXPECT_TRUE(listener_.lines.empty());
}

TEST_F(PurchasesTest, DesktopStoreAnswersByItsConfiguration) {
    struct Case {
        DesktopPurchases::Config config;
        const char* product;
        const char* expected;
    };
    const std::vector<Product> catalogue = {{"dia_1", "Diamonds", "", ""},
                                            {"hidden_1", "Special set", "", ""}};
    // An id outside the catalogue fails even when the outcome is Succeed, but an empty catalogue
    // accepts any id, as the last row shows.
    const Case cases[] = {
        {{catalogue, DesktopPurchases::Outcome::Succeed}, "hidden_1", "success hidden_1"},
        {{catalogue, DesktopPurchases::Outcome::Cancel}, "dia_1", "canceled dia_1"},
        {{catalogue, DesktopPurchases::Outcome::Succeed}, "item_z", "failure item_z unknown product"},
        {{{}, DesktopPurchases::Outcome::Succeed}, "item_a", "success item_a"},
    };
    for (const Case& c : cases) {
        DesktopPurchases store(c.config);
        LoggingListener listener;
        store.setListener(&listener);
        // The answer is already decided by the configuration, yet it still has to go through the
        // queue, so callers are never called back from inside purchase.
        store.purchase(c.product);
        EXPECT_TRUE(listener.lines.empty()) << "answered inside purchase()";
        asyncCompletions().drain();
        EXPECT_EQ(listener.lines, (std::vector<std::string>{c.expected}));
    }

    DesktopPurchases store(DesktopPurchases::Config{catalogue, DesktopPurchases::Outcome::Succeed});
    store.setListener(&listener_);
    // Initialising reports only its own success; the catalogue comes from the refresh, with 2 for
    // its two products.
    store.initialise();
    store.refresh();
    asyncCompletions().drain();
    EXPECT_EQ(listener_.lines, (std::vector<std::string>{"initialized 1", "catalogue 2"}));
}

// As a device's platform part reports a purchase: the listener's success, then, in the same
// drain, the product's result code through the entry point, listener or not; a cancel or a
// product without a code reports none.
TEST_F(PurchasesTest, DesktopStoreReportsTheResultCodeRightAfterTheSuccess) {
    std::vector<std::string> reports;
    DesktopPurchases store(DesktopPurchases::Config{}, [&](int code) {
        reports.push_back("code " + std::to_string(code));
        // Codes go into the listener's own list as well, so a single list shows how successes and
        // codes interleave.
        listener_.lines.push_back(reports.back());
    });
    store.setListener(&listener_);
    // All purchases are queued before a single drain. Each code must still directly follow its own
    // success, not come after all the successes.
    for (const auto& [product, code] : DesktopPurchases::kResultCodes) store.purchase(std::string(product));
    store.purchase("item_z");
    EXPECT_TRUE(reports.empty()) << "reported later, on the engine thread";
    asyncCompletions().drain();
    std::vector<std::string> expected;
    for (const auto& [product, code] : DesktopPurchases::kResultCodes) {
        expected.push_back("success " + std::string(product));
        expected.push_back("code " + std::to_string(code));
    }
    // The configuration has an empty catalogue, so this id succeeds, but it has no code and adds
    // one line instead of two.
    expected.emplace_back("success item_z");
    EXPECT_EQ(listener_.lines, expected);
    EXPECT_EQ(DesktopPurchases::resultCodeOf("dia_3"), 345);
    EXPECT_EQ(DesktopPurchases::resultCodeOf("hidden_1"), 11000);

    listener_.lines.clear();
    reports.clear();
    store.removeListener();
    // The outcome is settled when the purchase is made. This one is still queued when the outcome
    // changes to Cancel below, and it reports its code all the same; deciding at the drain would
    // leave no report.
    store.purchase("dia_1");
    store.setOutcome(DesktopPurchases::Outcome::Cancel);
    store.purchase("dia_2");
    asyncCompletions().drain();
    EXPECT_EQ(reports, std::vector<std::string>{"code 30"})
        << "the code needs no listener; a cancel has none";
}

TEST_F(PurchasesTest, SharedServiceIsReplaceable) {
    // Installing hands back the service that was there before, and the test keeps it so it can be
    // restored.
    auto previous = installPurchases(std::make_unique<DesktopPurchases>());
    EXPECT_NE(dynamic_cast<DesktopPurchases*>(&purchases()), nullptr);
    // Restoring the former service passes ownership of the desktop one back to the caller, still
    // usable, as the cast below confirms.
    auto desktop = installPurchases(std::move(previous));
    EXPECT_NE(dynamic_cast<DesktopPurchases*>(desktop.get()), nullptr);
}

}  // namespace
}  // namespace gn
