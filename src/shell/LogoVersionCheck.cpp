// The title's request to the time service: the server date marks a new day for the lobby's
// attendance, the newest version shows the update button. Without a usable reply nothing
// happens and the player sees nothing.
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Menu.h"
#include "platform/store/SettingsStore.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"
#include "shell/ServerTime.h"
#include "shell/SettingsKeys.h"

namespace gravenook {
namespace {

constexpr long kFirstGoodStatus = 200;
constexpr long kLastGoodStatus = 299;

}  // namespace

void Logo::setTimeVerData() {
    const std::string url =
        timeServiceUrl(gn::settings().getString(kTimeServiceBaseKey, kTimeServiceBaseDefault));
    if (url.empty()) {
        gn::engineLog("Logo: the time service address is not a web address; no version check");
        return;
    }
    gn::HttpRequest* request = gn::HttpRequest::create();  // the client keeps it until it completes
    request->setUrl(url);
    request->setRequestType(gn::HttpRequest::Type::Get);
    request->setHeaders({"Content-Type: application/json"});
    request->setTag(std::string(kTimeVerTag));
    // The request holds the title until the reply has run, so a late reply finds it whole.
    request->setResponseCallback(this, [this](gn::HttpClient* client, gn::HttpResponse* response) {
        onHttpRequestCompleted(client, response);
    });
    gn::HttpClient::shared().send(request);
    gn::engineLog("11111");
}

void Logo::onHttpRequestCompleted(gn::HttpClient*, gn::HttpResponse* response) {
    // The client counts an error status with a whole body as delivered; the title wants a 2xx.
    if (!response || !response->isSucceed()) return;
    if (response->responseCode() < kFirstGoodStatus || response->responseCode() > kLastGoodStatus) return;
    const gn::HttpRequest* request = response->httpRequest();
    if (!request || request->tag() != kTimeVerTag) return;

    const nlohmann::json reply = gn::json::parse(response->responseText());
    if (!reply.is_object()) return;
    const std::string time = gn::json::stringMember(reply, "TIME");
    const int newest = gn::json::intMember(reply, "VER");

    // A "TIME" too short or not a date marks no day and stores nothing; the version still counts.
    if (const std::optional<ServerDate> server = readServerTime(time)) {
        gn::engineLog("LOAD TIME : %d, %d, %d, %d, %d", server->year, server->month, server->day,
                      server->hour, server->minute);
        gn::engineLog("Time : %s  GAME VER: %d", time.c_str(), newest);
        gn::SettingsStore& store = gn::settings();
        if (beginsNewDay(*server, store.getString(kLastDayKey, kNoDayRecorded))) {
            SaveData("DB_Day", 1, 0);
            store.setString(kLastDayKey, time);
            // Kept with the day it marks: lost, the same day would be paid again next start.
            flushSettings(store, "Logo");
        }
    } else {
        gn::engineLog("Time : unusable  GAME VER: %d", newest);
    }

    if (newest > gi_version && gp_updateMenu) gp_updateMenu->setVisible(true);
}

}  // namespace gravenook
