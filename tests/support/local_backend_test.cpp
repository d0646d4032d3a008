// How tests reach the local backend: the client-values file, when a missing backend fails rather
// than skips, and the cloud save's field list that the script defines on the user class.
#include "support/LocalBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gn::testing {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // A null value removes the variable, while "" sets it to an empty text; the two are different
    // cases for the code under test.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Borrowed, not copied: the name must outlive this object, as the string literals used here
    // do.
    const char* name_;
    // Empty means the variable was not set before, which is kept apart from set to "".
    std::optional<std::string> old_;
};

void write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(LocalBackend, AMissingBackendFailsUnderCiOnly) {
    struct Case {
        const char* value;
        bool required;
    };
    // Unset, empty, "false" and "0" all leave the backend optional; "true" and "1" make it
    // required.
    for (const Case& c : {Case{nullptr, false}, Case{"", false}, Case{"false", false}, Case{"0", false},
                          Case{"true", true}, Case{"1", true}}) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // Lives for one pass of the loop, so required() has to read the environment on every call;
        // a result cached from the first case would fail at "true".
        const ScopedVariable ci("CI", c.value);
        EXPECT_EQ(LocalBackend::required(), c.required);
    }
}

TEST(LocalBackend, FoundThroughTheClientValuesFileOnlyWhenItIsWhole) {
    TempFolder folder;
    const std::string whole =
        "base=http://127.0.0.1:18337\napplicationId=app\nrestApiKey=rest\n"
        "masterKey=master\nmailFile=/tmp/mail.jsonl\nscript=/x/scripts/backend.sh\n";
    write(folder.file("whole"), whole);
    // Only two of the six lines, so the file opens but must still be turned down.
    write(folder.file("partial"), "base=http://127.0.0.1:18337\napplicationId=app\n");
    std::string why;
    {
        const ScopedVariable unset("GRAVENOOK_BACKEND_FILE", nullptr);
        EXPECT_FALSE(LocalBackend::find(&why));
        EXPECT_EQ(why, "GRAVENOOK_BACKEND_FILE is not set");
    }
    for (const char* name : {"missing", "partial"}) {
        SCOPED_TRACE(name);
        const ScopedVariable file("GRAVENOOK_BACKEND_FILE", folder.file(name).c_str());
        // Emptied so that a message from an earlier pass cannot satisfy the check on the path
        // below.
        why.clear();
        EXPECT_FALSE(LocalBackend::find(&why));
        EXPECT_NE(why.find(folder.file(name)), std::string::npos) << why;
    }
    const ScopedVariable file("GRAVENOOK_BACKEND_FILE", folder.file("whole").c_str());
    const std::optional<LocalBackend> found = LocalBackend::find(&why);
    // Stops the test here when nothing was found, since the lines below dereference the optional.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->base, "http://127.0.0.1:18337");
    EXPECT_EQ(found->restApiKey, "rest");
    EXPECT_EQ(found->masterKey, "master");
    EXPECT_EQ(found->script, "/x/scripts/backend.sh");
}

// The script defines these fields' types before any client writes, so a wrong line would make
// the backend refuse the game's own save. The game's record builder keeps its table in step
// with this same list.
TEST(UserFields, TheScriptsListIsTheRecordsThirtySevenFields) {
    const std::vector<UserField> fields =
        readUserFields(std::string(GRAVENOOK_SOURCE_DIR) + "/" + kUserFieldsFile);
    // A wrong count ends the test before front() and back(), which are undefined on an empty
    // vector.
    ASSERT_EQ(fields.size(), 37u);
    std::set<std::string> names;
    int arrays = 0;
    for (const UserField& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_FALSE(field.type.empty()) << "not \"name Number\", \"name String\" or \"name Array N\"";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(field.name.rfind("d_", 0), 0u);
        EXPECT_TRUE(names.insert(field.name).second) << "listed twice";
        // Comparing two conditions checks both directions: d_attendanceDay must be a String, and
        // no other field may be one.
        EXPECT_EQ(field.type == "String", field.name == "d_attendanceDay") << "the record's one text";
        arrays += field.type == "Array";
    }
    // With 24 arrays and the one text, 12 of the 37 fields are left to be numbers.
    EXPECT_EQ(arrays, 24);
    EXPECT_EQ(fields.front().name, "d_cash");
    EXPECT_EQ(fields.back().name, "d_Free");
    EXPECT_EQ(fields.back().length, 10);
}

TEST(UserFields, ALineThatIsNotWholeHasNoType) {
    TempFolder folder;
    // Ten lines give eight fields: the comment and the blank line vanish, while malformed lines
    // stay with an empty type. Those are an array without a length, an array of length 0, a number
    // with an extra word, an unknown type and a bare name.
    write(folder.file("fields"),
          "# a comment\n\nd_a Number\nd_b String\nd_c Array 3\nd_d Array\nd_e Array 0\n"
          "d_f Number 2\nd_g Text\nd_h\n");
    const std::vector<UserField> fields = readUserFields(folder.file("fields"));
    const std::vector<std::string> types = {"Number", "String", "Array", "", "", "", "", ""};
    // Sizes must agree before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(fields.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(fields[i].type, types[i]) << fields[i].name;
    EXPECT_EQ(fields[2].length, 3);
}

}  // namespace
}  // namespace gn::testing
