// The lobby: the hub screen from which every other screen is reached. One layer holds the whole
// lobby as plain members: the heroes it shows, its text table, and every node that its build
// makes and a handler later shows, hides, moves or fills. The lobby's files, and the reward and
// online files under rewards/, read and write the members directly by name.
//
// The stat blocks are bases, as in the battle, so the hero and servant tables write gf_attack,
// gf_hp, abilityUN_speed ... on the lobby under the names they fill.
#pragma once

#include "data/HeroExperience.h"
#include "data/HeroStats.h"
#include "data/ServantStats.h"
#include "grants/Grants.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/BackendRequests.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Layer.h"
#include "platform/services/Purchases.h"
#include "shell/SafeFormat.h"
#include "shell/TextureBatch.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gn {
class HttpClient;
class HttpResponse;
class Label;
class Menu;
class ProgressTimer;
class Scene;
class ScrollView;
class SkeletonNode;
class Sprite;
class WebView;
}  // namespace gn

namespace gravenook {

class HelloWorld : public gn::Layer,
                   public gn::EditBoxDelegate,
                   public gn::PurchaseListener,
                   public HeroStatBlock,
                   public ServantStatBlock {
public:
    static constexpr int kHeroRoom = 10;  // the per-hero arrays have room for ten; six are used
    static constexpr int kSlideButtons = 4;
    static constexpr int kInfoLabels = 6;

    // Where the hero display's layers stand: the shown hero's at the origin, the others off to
    // the left; the info panel open at the origin, closed beyond the right edge.
    static constexpr gn::Vec2 kHeroShown{0, 0};
    static constexpr gn::Vec2 kHeroAway{-830, 0};
    static constexpr gn::Vec2 kPanelOpen{0, 0};
    static constexpr gn::Vec2 kPanelClosed{650, 0};
    static constexpr float kPanelOpenSeconds = 0.3f;
    static constexpr float kPanelCloseSeconds = 0.2f;

    // Diamonds to unlock hero index 1 to 5; the first hero is never locked.
    static constexpr std::array<int, kHeroCount> kHeroUnlockPrice{0, 119, 134, 159, 184, 209};
    [[nodiscard]] static int heroUnlockPrice(int heroIndex);

    // The tags the lobby's buttons pass to menuCallback.
    enum MenuTag : int {
        tagRecords = 4,
        tagShopUpgrade = 11,
        tagShopServant = 12,
        tagShopItem = 13,
        tagUnlock = 100,
        tagCashShop = 101,
        tagHeroVideo = 102,
        tagUnlockYes = 200,
        tagUnlockNo = 201,
        tagNews = 301,
        tagGameServicesMenu = 302,
        tagAchvPopup = 303,
        tagHelp = 304,
        tagShowAchievements = 305,
        tagShowLeaderboards = 306,
        tagFreePopup = 307,
        tagAttendanceBoard = 310,
        tagEventPopup = 401,
        tagAchvPage = 410,
        tagDayMissionPage = 411,
        tagClose = 444,
        tagFreePopupClose = 445,
        tagTutorial = 500,
        tagPrologue = 600,
        tagSocialPage = 700,
        tagHomePage = 701,
        tagCouponOk = 710,
        tagLanguageSelect = 720,
        tagKorean = 721,
        tagEnglish = 722,
        tagJapanese = 723,
        tagPlay = 777,
        tagVeskerMode = 781,
        tagTimeAttack = 782,
        tagTower = 783,
        tagReviewOk = 800,
        tagReviewCancel = 801,
        tagExitNo = 998,
        tagExitYes = 999,
    };
    // The tags the account buttons pass to loginCallback.
    enum LoginTag : int {
        tagSignUp = 1,
        tagLogin = 2,
        tagPasswordReset = 3,
        tagAccountOpen = 712,
        tagAccountClose = 714,
    };
    // The lobby's own buttons are built in groups, each at its step of the build
    // (HelloWorldMainScreen.cpp).
    enum class ButtonGroup { Account, RightColumn, GameServicesMenu, Play, LeftColumn, SlideMenu, InfoPanel };

    // ---- HelloWorldSetup.cpp: creation, the two entry paths, the build, the store, the tables
    // A new scene whose only child is a fresh lobby.
    static gn::Scene* createScene();
    // The new lobby, autoreleased; null when the engine's layer initialisation fails.
    static HelloWorld* create();
    void loadImages(float elapsed);
    // The screen builder: the opening, the main screen, the hero display, every popup, then the
    // start-up actions.
    void initStart();
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void GameCenterAct(const char* id, int amount);
    void GameCenterScore(const char* id, int value);
    // The stat tables on the lobby's own blocks; the servant first, the hero reads its bonuses.
    void loadServantData(int servantNum, int level);
    void loadValtrixData(int hero, int level);

    // ---- HelloWorldText.cpp: the text table
    void TransiationString();

    // ---- HelloWorldHero.cpp: the hero display and the info panel
    // Rewrites the info panel's labels for the shown hero.
    void changFont();
    [[nodiscard]] bool heroLocked(int heroIndex) const;
    // The panel slides in with the info button's mark shown, or out with it hidden.
    void openInfoPanel();
    void closeInfoPanel();

    // ---- HelloWorldHeroSwitch.cpp: switching to the next hero and unlocking the shown one
    void valtrixChange();
    void valtrixChangeEND();
    void test();

    // ---- HelloWorldTouches.cpp: touches, keys, text boxes and leaving the screen
    void onExit() override;
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    void editBoxEditingDidBegin(gn::EditBox* box) override;
    void editBoxEditingDidEnd(gn::EditBox* box) override;
    void editBoxTextChanged(gn::EditBox* box, const std::string& text) override;
    void editBoxReturn(gn::EditBox* box) override;

    // ---- HelloWorldMenu.cpp: the menu handler every lobby button calls with its tag
    // What must hold for a press to act; a refused press does nothing, not even a sound.
    enum class MenuGuard {
        Always,
        LobbyClear,       // lobbyClear()
        InfoPanelClosed,  // the hero info panel closed, whatever popup is open
        GameServicesMenuShown,
        ModePanelShown,
        DayMissionPageShown,
        AchvPageShown,
        CouponPopupHidden,
    };
    // One row of the dispatch: a tag, its guard, and what a press does.
    struct MenuRow {
        int tag;
        MenuGuard guard;
        void (*press)(HelloWorld& lobby, int tag);
    };
    // The lobby's one local notification: the reminder scheduled when the exit question opens.
    static constexpr int kExitNotificationId = 1;
    // A press of the button with that tag; a tag of no row does nothing.
    void menuCallback(int tag);
    [[nodiscard]] static std::span<const MenuRow> menuRows();
    [[nodiscard]] bool menuGuardHolds(MenuGuard guard) const;
    // No popup that refuses the lobby's buttons is open and the info panel is closed.
    [[nodiscard]] bool lobbyClear() const;
    // The time-attack selection, with the exit reminder cancelled.
    void SceneNext();
    // The language selector's two other buttons unfold below the current one, or fold back.
    void toggleLanguageSelector();
    // The shown hero becomes the chosen one ("DB_Choice"); a locked hero is never stored.
    void storeShownHero();

    // ---- the popups, each built once, hidden, by initStart in this order
    void initEventCard();    // HelloWorldEventCard.cpp
    void initVideoView();    // HelloWorldVideoView.cpp
    void initFreePopup();    // HelloWorldFreePopup.cpp: the popup and the restored cooldowns
    void initAttendance();   // HelloWorldAttendance.cpp
    void initHelpPage();     // HelloWorldHelpPage.cpp
    void initCouponPopup();  // HelloWorldCouponPopup.cpp
    void initLoginPopup();   // HelloWorldAccountPopup.cpp
    void initAchvPopup();    // HelloWorldAchvPopup.cpp, with the daily missions' new-day reset
    void dayMissionReset();
    void initRewardPanel();  // HelloWorldRewardPanel.cpp
    void initModePanel();    // HelloWorldModePanel.cpp, with the two confirmations
    void initUnlockPopup();
    void initExitPopup();
    void startActions();  // HelloWorldStartActions.cpp: the one-shot actions of every entry

    // ---- rewards/RewardGrant.cpp: every reward the lobby pays with a pop-up
    // The lobby as a payer (grants/Grants.h): its hero number, its sign-in and its caches of the
    // counters a grant moves. Made anew for each payment, so it reads them as they are then.
    [[nodiscard]] Grants grants();
    // Adds `amount` of the reward named `name` to the store with its side effects, and pops
    // its icon and the amount on the reward panel. An unknown name changes nothing.
    void getAchvReward(std::string name, int amount);
    // The panel's half of getAchvReward: the icon and the amount pop, nothing is granted.
    void showReward(const std::string& name, int amount);
    // The one form of a lobby chain: its whole content paid at once with what it spends
    // (Grants::payChain: `spend` and the grants in one batch of the store), then its steps
    // shown on the panel: fade in, one reward every 1.5 s, fade out.
    void runRewardChain(std::span<const RewardGrant> grants, const std::function<void()>& spend = {});
    void runRewardChain(std::initializer_list<RewardGrant> grants, const std::function<void()>& spend = {}) {
        runRewardChain({grants.begin(), grants.size()}, spend);
    }
    // A chain's steps on the panel as display only, with the chain's timing: for a chain paid
    // beforehand (runRewardChain, or the event pack with its bought flag).
    void showRewardChain(std::span<const RewardGrant> grants);
    // One icon and amount shown at once on the panel, without a grant of its own.
    void showSingleReward(gn::Sprite* icon, int amount);
    [[nodiscard]] gn::Sprite* rewardIcon(RewardIcon icon, int index) const;

    // ---- rewards/Attendance.cpp: a new day's attendance
    void attendanceIn();

    // ---- rewards/StampEvent.cpp: the event card's entries
    void eventCallback(int entry);
    void eventStampCallback(int stamp);
    // The card's period line, from the device's date; the gift button's dispatch writes it.
    void writeEventPeriod();
    // The notice badge, the pulsing boxes and the final entry's stamp and button, from the store.
    void refreshEventNotice();
    void refreshEventBoxes();
    void refreshFinalEntry();
    // Both count lines of an essence kind (0 main mode, 1 time attack), from the store.
    void writeEssenceCounts(int kind);
    [[nodiscard]] bool eventNoticeWanted();

    // ---- rewards/Achievements.cpp: the achievement and daily-mission lists (and the
    // free-video rows, built with them), their progress and claims
    void initScroll();
    // Every row's goal, reward, progress, bar and claim button, and the notice badge, from the
    // store.
    void ACHVChange();
    // A claim button's press; tag 311 to 334 (310 + entry).
    void achvCallback(int tag);

    // ---- rewards/FreeVideos.cpp: the free-video rows, their rewards and cooldowns
    void freeStampCallback(int row);
    // Pays the free-reward mailbox's code and starts the pressed row's cooldown.
    void freeStampEnd(int row);
    void freeVidioTime(float elapsed);
    void freeVidioTimeEXP(float elapsed);
    // The cooldowns and the experience bonus from the stored ends, at every lobby build.
    void restoreFreeCooldowns();
    // gi_time_second from the stored ends and the clock: all 0 when they were stored in an
    // older year or month (then true), else each end minus now, negative once passed.
    bool readFreeCooldowns();
    // The platform's report of a watched placement video; needs no lobby and may run on any
    // thread: it hands the music and the mailbox's code to the engine thread.
    static void freeVidioEnd();

    // ---- rewards/Coupons.cpp: the coupon keyboard, the check of a typed code and the online
    // coupons' requests (their replies are in BackendReplies.cpp)
    void CuponCallback(int tag);
    void getCuponData();
    // The coupon line's answer: the typed text emptied, `text` flashed with the empty panel.
    void answerCoupon(const std::string& text);
    // `text` on the coupon line for 1.5 s from 0.1 s on, the reward panel flashing empty.
    void flashCouponLine(const std::string& text);
    // A coupon look-up or use of that object; an id that is not plain letters and digits sends
    // nothing and answers as a coupon that is gone.
    void sendCouponRequest(BackendRequest request, const std::string& objectId);
    void getOnlineCuponData(const std::string& objectId);
    void useOnlineCupon(const std::string& objectId);
    void getOnlineCuponData2(const std::string& objectId);
    void useOnlineCupon2(const std::string& objectId);

    // ---- rewards/Review.cpp: the review request
    // Builds the request over the lobby, Play disabled until it is answered.
    void setReview();
    // After the store page was opened: the thanks, and no request ever again.
    void getReviewReward();

    // ---- rewards/OnlineAccount.cpp: the online account and its cloud save
    void loginCallback(int tag);
    // The sign-up and password-reset bodies from the typed e-mail and password, sent.
    void MembershipData();
    void PasswordData();
    // After an accepted sign-up: its status, then the first online save.
    void MembershipOK();
    // The login with the kept e-mail and password (an old plain "Ps" moves to the protected store).
    void setLoginData();
    // The online save: the whole progress to the user's record (no arguments, unlike the
    // store's SaveData).
    void SaveData();
    // The account popup's status line, held to the status texts' length.
    void setLoginState(std::string text);
    // The active account on the popup: boxes and buttons hidden, the identity on the status line.
    void showAccountActive(FormatText format);
    // ---- rewards/BackendRequests.cpp (data) and OnlineAccount.cpp: the backend requests (the
    // coupons' four with the coupons)
    void setPasswordData(const std::string& body);
    void setMembershipData(const std::string& body);
    void setSaveData(const std::string& body);
    // The common steps of every request: address, key lines, own lines, body, tag, and this
    // lobby's reply handler.
    void sendBackendRequest(BackendRequest request, std::string_view pathTail, std::string_view body = {});
    [[nodiscard]] static std::string URLEncoder(std::string_view text);
    [[nodiscard]] static bool isOrdinaryChar(unsigned char ch);
    // ---- rewards/BackendReplies.cpp: every backend reply, by its tag
    void onHttpRequestCompleted(gn::HttpClient* client, gn::HttpResponse* response);
    // ---- rewards/OnlineRestore.cpp: a first login's choice between the cloud copy and the device
    void onlineRestore(const nlohmann::json& reply);

    // ---- rewards/LobbyPurchases.cpp: the lobby's purchases, paid through grants() (tables in
    // grants/PurchaseGrants.h) and shown on the panel
    // The lobby start's reader of the purchase mailbox: the code is taken and granted as one
    // batch of the store, so a kill leaves the code pending or the purchase granted, not both.
    void grantPendingPurchase();
    // What a taken code pays, with its sound and display; an unknown code is logged and dropped.
    void grantPurchaseCode(int code);
    // The event pack by one report of its offer (the store's success, or its code when the
    // offer ends) with that report's chain: the flag and the chain's whole content stored in one
    // batch, then the chain shown on the panel; false, with nothing granted and the reason
    // logged, when the pack's bought flag is already set.
    bool grantSpecialSet(const char* report, std::span<const RewardGrant> chain);

    // ---- rewards/PurchaseOffer.cpp: the event pack's purchase, and the purchase listener
    // while the lobby is on screen
    void CashBuy();
    void CashBuyEnd();
    void onInitialized(bool ok) override;
    void onSuccess(const gn::Product& product) override;
    void onFailure(const gn::Product& product, const std::string& message) override;
    void onCanceled(const gn::Product& product) override;
    void onRestored(const gn::Product& product) override;
    void onProductRequestSuccess(const std::vector<gn::Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool ok, const std::string& message) override;

    HelloWorld();

    // ---- loading and texts
    TextureBatch textureBatch;  // the title's three sheets, on the asynchronous path
    int gi_fontIndex = 0;       // into fontList for every translated label
    int gi_languageCode = 0;    // 1 English, 2 Korean, 3 Japanese: picks the name images and videos
    std::array<std::string, kLobbyTextSlots> gs_text;

    // ---- the player, as the build read it from the store
    int gi_valtrixCount = 0;                     // heroes shown: 6
    int gi_choice = 0;                           // "DB_Choice", hero 1 to 6
    int gi_choiceValtrix = 0;                    // index 0 to 5 of the hero shown and chosen
    std::array<int, kHeroRoom> gi_valtrixLv{};   // "DB_Lv" by hero index; 0 is locked
    std::array<int, kHeroRoom> gi_valtrixExp{};  // "DB_Exp" by hero index
    int gi_cash = 0;                             // diamonds, "DB_CASH", reloaded before each use
    int gi_unitSlot = 0;                         // "DB_UnitSlot", the equipped servant slot
    int gi_unitLv = 0;                           // "DB_UnitLv" of that slot
    int gi_unitLife = 0;                         // "DB_UnitLife" of that slot
    int gi_mission = 0;                          // "DB_Mission", missions cleared
    std::array<int, kKnightExpEntries> Knight_Exp{};
    // Upgrades 1 and 2 of the shown hero, as changFont reads them; the rest count as 0 here.
    std::array<float, kUpgradeSlotsInArray> gf_upgrade{};
    int gi_reward = 0;  // "DB_Reward" as the start-up actions read it
    // Caches of "ACHV_Lv" and "ACHV_Num" 1 to 24 at index - 1, each use reloads its entry.
    std::array<int, 24> gi_achvLv{};
    std::array<int, 24> gi_achvNum{};
    int gi_profile4 = 0;
    int gi_profile9 = 0;  // "DB_Profile" 9, souls gained in total
    int gi_Wday = 0;      // today's daily-mission set, 1 or 2
    bool gb_signIn = false;

    // ---- hero display and info panel
    std::array<gn::RefPtr<gn::Layer>, kHeroRoom> gp_valtrixLayer;  // at (0, 0) for the shown hero
    std::array<gn::RefPtr<gn::SkeletonNode>, kHeroRoom> gp_valtrixSpine;
    std::array<gn::RefPtr<gn::Sprite>, kHeroRoom> gp_valtrixName;  // opaque for the shown hero
    std::array<gn::RefPtr<gn::Sprite>, kHeroRoom> gp_valtrixInfo;  // the panels; the shown one visible
    bool gb_valtrixChange = false;                                 // a switch is under way
    gn::RefPtr<gn::Sprite> gp_valtrixChangeIn;                     // the arrow's highlight
    gn::RefPtr<gn::Layer> gp_infoLayer;                            // open at (0, 0), closed at (650, 0)
    gn::RefPtr<gn::Sprite> gp_infoOn;                              // shown exactly while the panel is open
    gn::RefPtr<gn::Sprite> gp_infoOff;
    std::array<gn::RefPtr<gn::Label>, kInfoLabels> gp_infoLabel;  // level, experience, four stats
    gn::RefPtr<gn::ProgressTimer> gp_expGauge;
    gn::RefPtr<gn::Menu> gp_cashMenu;  // the diamond shop and the unlock of a locked hero
    gn::RefPtr<gn::Menu> gp_lockMenu;
    gn::RefPtr<gn::Label> gp_lockPrice;  // diamonds held over the price

    // ---- main screen
    gn::RefPtr<gn::Menu> gp_mainMenu;  // the Play button; disabled while a popup is open
    gn::RefPtr<gn::Layer> gp_gameServicesLayer;
    gn::RefPtr<gn::Sprite> gp_signOutMark;  // shown while signed out of the game services
    gn::RefPtr<gn::Sprite> gp_menuSlide;    // the slide menu's holder: transparent while the menu is out
    gn::RefPtr<gn::Sprite> gp_menuBar;      // opaque while the menu is out
    std::array<gn::RefPtr<gn::Menu>, kSlideButtons> gp_slideMenu;
    gn::RefPtr<gn::Sprite> gp_achvNotice;
    gn::RefPtr<gn::Sprite> gp_eventNotice;
    gn::RefPtr<gn::Sprite> gp_freeNotice;
    gn::RefPtr<gn::Sprite> gp_expBonus;
    gn::RefPtr<gn::Label> gp_expBonusTime;

    // ---- event card
    gn::RefPtr<gn::Layer> gp_eventPopup;
    std::array<gn::RefPtr<gn::Sprite>, 7> gp_eventStamp;
    std::array<gn::RefPtr<gn::Menu>, 7> gp_eventButton;
    std::array<gn::RefPtr<gn::Sprite>, 2> gp_eventItemBox;
    std::array<gn::RefPtr<gn::Label>, 4> gp_eventCount;
    gn::RefPtr<gn::Label> gp_eventPeriod;

    // ---- hero video viewer
    gn::RefPtr<gn::WebView> gp_webView;

    // ---- free-video popup
    gn::RefPtr<gn::Layer> gp_freePopup;
    std::array<int, 3> gi_time_second{};  // seconds left of each slot's cooldown; 0 is ready

    // ---- attendance board
    gn::RefPtr<gn::Layer> gp_attendancePopup;
    std::array<gn::RefPtr<gn::Sprite>, 28> gp_attendanceMark;
    gn::RefPtr<gn::Label> gp_attendanceDay;

    // ---- help page
    gn::RefPtr<gn::Layer> gp_helpPopup;
    gn::RefPtr<gn::Sprite> gp_bgmOn;  // shown while the music plays
    gn::RefPtr<gn::Sprite> gp_effOn;  // shown while the sound effects play
    int gi_language = 0;              // the selector's language, 1 Korean, 2 English, 3 Japanese
    std::array<gn::RefPtr<gn::Menu>, 3> gp_languageMenu;

    // ---- coupon popup
    gn::RefPtr<gn::Layer> gp_couponPopup;
    gn::RefPtr<gn::Label> gp_couponLabel;
    std::string gs_input;  // the typed coupon text

    // ---- account popup and the online account
    gn::RefPtr<gn::Layer> gp_loginPopup;
    gn::RefPtr<gn::Label> gp_loginState;
    gn::RefPtr<gn::EditBox> gp_emailBox;
    gn::RefPtr<gn::EditBox> gp_passwordBox;
    std::array<gn::RefPtr<gn::Node>, 5> gp_loginUi;
    gn::RefPtr<gn::Label> gp_passwordResetLabel;
    std::string gs_email;
    std::string gs_password;
    std::string s_SessionToken;
    std::string s_ObjectId;

    // ---- achievement and daily-mission popup, and the three lists (by entry - 1, or by
    // free-video row - 1)
    gn::RefPtr<gn::Layer> gp_achvPopup;
    gn::RefPtr<gn::Layer> gp_dayMissionPage;
    gn::RefPtr<gn::Layer> gp_achvPage;
    gn::RefPtr<gn::Label> gp_missionTime;
    std::array<gn::RefPtr<gn::Sprite>, 6> gp_dayMissionStamp;
    gn::RefPtr<gn::Layer> gp_achvList;
    gn::RefPtr<gn::Layer> gp_dayMissionList;
    gn::RefPtr<gn::Layer> gp_freeList;
    gn::RefPtr<gn::ScrollView> gp_achvScroll;
    gn::RefPtr<gn::ScrollView> gp_dayMissionScroll;
    gn::RefPtr<gn::ScrollView> gp_freeScroll;
    std::array<gn::RefPtr<gn::Label>, 24> gp_achvGoal;
    std::array<gn::RefPtr<gn::Label>, 24> gp_achvReward;
    std::array<gn::RefPtr<gn::Label>, 24> gp_achvProgress;
    std::array<gn::RefPtr<gn::ProgressTimer>, 24> gp_achvBar;
    std::array<gn::RefPtr<gn::Menu>, 24> gp_achvClaim;
    std::array<gn::RefPtr<gn::Sprite>, 24> gp_achvRowNotice;
    std::array<gn::RefPtr<gn::Label>, 4> gp_freeCaption;
    std::array<gn::RefPtr<gn::Label>, 4> gp_freeText;
    std::array<gn::RefPtr<gn::Label>, 4> gp_freeAmount;
    std::array<gn::RefPtr<gn::Label>, 4> gp_freeState;
    std::array<gn::RefPtr<gn::Menu>, 4> gp_freeButton;

    // ---- reward panel
    gn::RefPtr<gn::Sprite> gp_rewardPopup;
    gn::RefPtr<gn::SkeletonNode> gp_rewardLight;
    gn::RefPtr<gn::Sprite> gp_rewardCash;
    gn::RefPtr<gn::Sprite> gp_rewardSoul;
    gn::RefPtr<gn::Sprite> gp_rewardKey;
    std::array<gn::RefPtr<gn::Sprite>, 3> gp_rewardTicket;
    std::array<gn::RefPtr<gn::Sprite>, 15> gp_rewardItem;  // battle items 1 to 10, then heroes 2 to 6
    gn::RefPtr<gn::Label> gp_rewardAmount;

    // ---- review request
    std::array<gn::RefPtr<gn::Node>, 4> gp_review;

    // ---- mode panel and the two confirmations
    gn::RefPtr<gn::Layer> gp_modePanel;
    gn::RefPtr<gn::Layer> gp_unlockPopup;
    gn::RefPtr<gn::Layer> gp_exitPopup;

protected:
    ~HelloWorld() override;
    bool init();

private:
    // HelloWorldSetup.cpp: the steps both entry paths share.
    void buildLobby();

    // HelloWorldMainScreen.cpp
    void initMissionBar();
    void initExpBonus();
    void initGameServicesMenu();
    void initNotices();
    void initSlideMenu();
    void addButtons(ButtonGroup group);

    // HelloWorldHero.cpp
    void initInfoButton();
    void initExpBar();
    void initHeroArrow();
    void initHeroes();
    void initInfoPanel();
    void refreshExpGauge();
    // The unlock, the diamond shop and the price, shown for a locked hero only.
    void showLockedHero(bool shown);

    // HelloWorldTouches.cpp
    void toggleSlideMenu();
    void toggleInfoPanel();
    // The help page's switches: the face shows while the sound plays; "Bgm" and "Eff" store
    // the mute.
    void toggleMusic();
    void toggleEffects();
    // The back key's answer on an empty lobby: the exit question, with the free-video reminder.
    void askToExit();
};

}  // namespace gravenook
