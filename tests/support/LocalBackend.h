// The local backend that scripts/backend.sh runs (parse-server on PostgreSQL, on 127.0.0.1), as
// tests reach it: its client values, fresh e-mail addresses, coupon objects and the mails it
// sent. Tests find it through GRAVENOOK_BACKEND_FILE, which scripts/test.sh sets. Tests share
// one backend (both builds, tests run in parallel), so each signs up its own address and makes
// its own coupons.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace gn::testing {

// One field of the cloud save's record as the script defines it on the user class before any
// client writes (a field keeps the type of its first write).
struct UserField {
    std::string name;
    std::string type;  // the backend's type: "Number", "String" or "Array"
    int length = 0;    // for an array, the number of integers the game sends in it
};

// scripts/backend/user-fields.txt, relative to the clone: the one list of the record's fields,
// in the record's order, that the script sets up and the game's record is kept in step with.
inline constexpr const char* kUserFieldsFile = "scripts/backend/user-fields.txt";

// The fields listed in `path` (blank lines and "#" comments skipped); a line that is not
// "name Number", "name String" or "name Array N" with N > 0 is returned with an empty type.
[[nodiscard]] std::vector<UserField> readUserFields(const std::string& path);

struct LocalBackend {
    std::string base;  // "http://127.0.0.1:PORT", the game's backend address
    std::string applicationId;
    std::string restApiKey;
    std::string masterKey;  // set-up only; the game never holds one
    std::string mailFile;   // one JSON line per mail sent
    std::string script;     // scripts/backend.sh of the clone that started it

    // The backend named by GRAVENOOK_BACKEND_FILE; nothing (and why in `why`) when the variable
    // is unset or its file is unreadable or incomplete.
    [[nodiscard]] static std::optional<LocalBackend> find(std::string* why);
    // Under CI a missing backend is a failure, elsewhere a skip: the CI variable is set and not
    // "false" or "0".
    [[nodiscard]] static bool required();

    // An address no other test, build or run signs up: "t-<pid>-<clock>-<n>@gravenook.test".
    [[nodiscard]] static std::string uniqueEmail();
    // A new object of class "coupon" or "coupon2" (made by the script with the master key); its
    // object id, or empty when the script failed.
    [[nodiscard]] std::string makeCoupon(const std::string& className) const;
    // Mails sent to `email` so far.
    [[nodiscard]] int mailsTo(const std::string& email) const;
    // The program's arguments that point it at this backend, with the time service off.
    [[nodiscard]] std::vector<std::string> programSettings() const;
};

// For tests that need the backend: SetUp fills `backend`, or skips with one line naming the
// script (a failure under CI).
class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override;

    LocalBackend backend;
};

}  // namespace gn::testing
