// The online account: sign-up, login and password reset, the cloud save of the whole progress
// while the account is active, and the one sender of every backend request.
#include "lobby/rewards/OnlineAccount.h"

#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/rewards/Backend.h"
#include "lobby/rewards/Coupons.h"
#include "lobby/rewards/OnlineRecord.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/store/ProtectedStore.h"
#include "platform/store/SettingsStore.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"

namespace gravenook {
namespace {

constexpr const char* kSignUpSentFormat = "%s.....";
constexpr const char* kSignedUpFormat = "%s ...";

// Keeps the e-mail in the plain settings and the password in the protected store only.
void keepCredentials(const std::string& email, const std::string& password) {
    // The e-mail is flushed before the password is put away, and the two stores answer separately:
    // if the protected store refuses the password, the new e-mail is already kept and only the log
    // tells of it.
    gn::SettingsStore& settings = gn::settings();
    settings.setString(kEmailKey, email);
    flushSettings(settings, "HelloWorld");
    if (!gn::protectedStore().put(kPasswordName, password))
        gn::engineLog("HelloWorld: the account password could not be kept on this device");
}

// The kept password; one that an older game left in the plain settings moves to the protected
// store first and leaves the plain store.
std::string keptPassword() {
    gn::SettingsStore& settings = gn::settings();
    if (settings.contains(kPasswordName)) {
        const std::string old = settings.getString(kPasswordName);
        // The plain copy goes only after the protected store has accepted the password. If put()
        // fails, the old entry stays, is still returned below, and the move is tried again at the
        // next call; removing it first could lose the password.
        if (gn::protectedStore().put(kPasswordName, old)) {
            settings.remove(kPasswordName);
            flushSettings(settings, "HelloWorld");
        }
        return old;
    }
    return gn::protectedStore().get(kPasswordName);
}

// Makes one header line of a backend request. The token is used for SessionToken alone; None gives
// an empty text, which is why the sender leaves None out before calling.
std::string headerLine(BackendHeader header, const std::string& sessionToken) {
    switch (header) {
        case BackendHeader::RevocableSession:
            return std::string(kRevocableSessionLine);
        case BackendHeader::ContentType:
            return std::string(kJsonContentLine);
        case BackendHeader::SessionToken:
            return std::string(kSessionTokenHeader) + sessionToken;
        case BackendHeader::None:
            break;
    }
    return {};
}

}  // namespace

// Acts on the account popup's buttons by tag; an unknown tag does nothing. For sign-up and login
// the status line is set before the request goes out, so the player sees the waiting text until
// something later replaces it.
void HelloWorld::loginCallback(int tag) {
    switch (tag) {
        case tagSignUp:
            playClick();
            setLoginState(safeFormat(kSignUpSentFormat, {gs_text[textSlot("Menu", 14)]}));
            MembershipData();
            break;
        case tagLogin:
            playClick();
            setLoginState(std::string(kLoginSentText));
            // Must come before setLoginData(), which reloads both fields from the stores: without
            // this step the previously kept account would be sent instead of the one just entered.
            keepCredentials(gs_email, gs_password);
            setLoginData();
            break;
        case tagPasswordReset:
            PasswordData();
            break;
        case tagAccountOpen:
            playClick();
            if (gp_loginPopup) gp_loginPopup->setVisible(true);
            break;
        case tagAccountClose:
            playClose();
            if (gp_loginPopup) gp_loginPopup->setVisible(false);
            break;
        default:
            break;
    }
}

// The e-mail serves as the user name too, so both members of the body carry the same text. The
// credentials are kept before the request is sent, without waiting for the backend's answer.
void HelloWorld::MembershipData() {
    const nlohmann::json body = {{"username", gs_email}, {"email", gs_email}, {"password", gs_password}};
    keepCredentials(gs_email, gs_password);
    setMembershipData(gn::json::styled(body));
}

void HelloWorld::PasswordData() {
    setPasswordData(gn::json::styled(nlohmann::json{{"email", gs_email}}));
}

// Uploads the device's progress straight after the sign-up. The session token and the record id
// must be in their stores by now, because setSaveData() reads them there and sends nothing without
// a valid id.
void HelloWorld::MembershipOK() {
    setLoginState(safeFormat(kSignedUpFormat, {gs_text[textSlot("Menu", 16)]}));
    SaveData();
}

// Takes the text by value because cutToLimit() shortens it in place, so the label gets at most
// kShortTextLimitBytes however long the translation or e-mail is.
void HelloWorld::setLoginState(std::string text) {
    cutToLimit(text, kShortTextLimitBytes);
    if (gp_loginState) gp_loginState->setString(text);
}

// Hides the login controls and both input boxes, then shows the account's e-mail. The format must
// take exactly one text, as kActiveAtBuildFormat and kActiveAfterSaveFormat do.
void HelloWorld::showAccountActive(FormatText format) {
    for (const auto& node : gp_loginUi) {
        if (node) node->setVisible(false);
    }
    if (gp_emailBox) gp_emailBox->setVisible(false);
    if (gp_passwordBox) gp_passwordBox->setVisible(false);
    setLoginState(safeFormat(format, {gs_email}));
}

// Logs in with what the stores hold, not with what the fields held before, so it also works with
// no fresh input. New input has to pass through keepCredentials() first.
void HelloWorld::setLoginData() {
    gs_email = gn::settings().getString(kEmailKey);
    gs_password = keptPassword();
    sendBackendRequest(BackendRequest::Login, loginQuery(gs_email, gs_password));
}

// Builds the whole record anew from the current stores at each call; nothing is carried over from
// an earlier save.
void HelloWorld::SaveData() {
    const SaveStore save;
    setSaveData(gn::json::styled(buildOnlineRecord(save, gn::settings())));
}

void HelloWorld::setPasswordData(const std::string& body) {
    sendBackendRequest(BackendRequest::PasswordReset, {}, body);
}

void HelloWorld::setMembershipData(const std::string& body) {
    sendBackendRequest(BackendRequest::SignUp, {}, body);
}

void HelloWorld::setSaveData(const std::string& body) {
    // The session values as they stand when the save is built: a login between two saves
    // changes the second one's address and token.
    s_SessionToken = gn::protectedStore().get(kSessionName);
    // Both members are refreshed before sending because the sender takes the token for its header
    // line from s_SessionToken, not from the store.
    s_ObjectId = gn::settings().getString(kObjectIdKey);
    // Without the record's id the address would name the whole user class.
    if (!isCouponObjectId(s_ObjectId)) {
        gn::engineLog("HelloWorld: no record id kept; the online save is not sent");
        // The save is dropped, not queued; a later SaveData() builds a fresh one.
        return;
    }
    sendBackendRequest(BackendRequest::OnlineSave, s_ObjectId, body);
}

// Sends one request as its spec describes it: path, method, headers, tag and whether the address
// may be logged. The tail is appended to the path unchanged, so the caller must pass it ready for
// an address: the record id for a save, the query for a login, nothing for sign-up and reset.
void HelloWorld::sendBackendRequest(BackendRequest request, std::string_view pathTail,
                                    std::string_view body) {
    const BackendRequestSpec& spec = backendRequestSpec(request);
    const BackendSettings backend = BackendSettings::fromStore();
    std::string path(spec.path);
    path += pathTail;
    std::string url = backend.url(path);
    // The choice is made per request because a login's tail is built from the e-mail and password,
    // and secrets must stay out of the log.
    if (spec.addressLogged) gn::engineLog("urlString :: %s", url.c_str());

    std::vector<std::string> headers = backend.keyHeaderLines();
    for (const BackendHeader header : spec.headers) {
        // Skipping None here keeps an empty line out of the headers.
        if (header != BackendHeader::None) headers.push_back(headerLine(header, s_SessionToken));
    }
    // This function owns one reference from new and gives it up with release() at the end, so the
    // request must not be touched after that; sendToBackend() comes first, while the reference is
    // still held.
    auto* sent = new gn::HttpRequest();
    sent->setUrl(std::move(url));
    sent->setRequestType(spec.method);
    sent->setHeaders(std::move(headers));
    // Every request shares this one completion handler; the tag set below marks which request a
    // reply belongs to.
    sent->setResponseCallback(this, [this](gn::HttpClient* client, gn::HttpResponse* response) {
        onHttpRequestCompleted(client, response);
    });
    // A body passed for a method that carries none is ignored. The size goes along because a
    // string_view need not end in a zero byte.
    if (carriesBody(spec.method)) sent->setRequestData(body.data(), body.size());
    sent->setTag(std::string(spec.tag));
    sendToBackend(sent);
    sent->release();
}

std::string HelloWorld::URLEncoder(std::string_view text) {
    return encodeQueryText(text);
}

bool HelloWorld::isOrdinaryChar(unsigned char ch) {
    return isOrdinaryByte(ch);
}

}  // namespace gravenook
