// The server's time text, the stored day and the service address: parts separated by zero
// bytes. Dates come out as calendar dates or not at all.
#include "FuzzInput.h"
#include "shell/ServerTime.h"

#include <cctype>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gravenook;
    const std::vector<std::string_view> parts = gn::fuzz::parts(data, size);
    const std::string_view time = parts[0];
    const std::string_view stored = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view base = parts.size() > 2 ? parts[2] : time;

    if (const auto server = readServerTime(time)) {
        gn::fuzz::check(time.size() <= kMaxServerTimeLength, "an oversize time is refused");
        gn::fuzz::check(server->month >= 1 && server->month <= 12 && server->day >= 1 && server->day <= 31,
                        "a server date is a calendar date");
        (void)beginsNewDay(*server, stored);
    }
    (void)readStoredDate(stored);
    std::string url = timeServiceUrl(base);
    for (char& c : url) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    gn::fuzz::check(url.empty() || url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0,
                    "the request goes to a web address or nowhere");
    return 0;
}
