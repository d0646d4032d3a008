/*
 * Keeps named secrets in a map, either in memory alone or mirrored to a file as hex text. Opening
 * the file store loads the whole file once; from then on lookups come from the map, and a change
 * is written out in full before the map takes it over. A mutex in each store guards its map, while
 * one process-wide pointer holds the store the program uses.
 */
#include "platform/store/ProtectedStore.h"

#include "platform/base/Log.h"
#include "platform/store/DataFile.h"

#include <string>
#include <utility>

namespace gn {
namespace {

// File layout: a header line, then one line per entry, "<hex name> <hex secret>". Hex keeps
// any bytes (a typed password need not be valid text) without an escaping scheme.
constexpr std::string_view kHeader = "gravenook-protected 1\n";
constexpr std::string_view kHexDigits = "0123456789abcdef";

void appendHex(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        // The cast to unsigned keeps a byte such as 0xff from being shifted as a negative number
        // and indexing outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(kHexDigits[byte >> 4]);
        out.push_back(kHexDigits[byte & 0x0f]);
    }
}

// Capital digits are refused, since appendHex writes small ones only.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool decodeHex(std::string_view hex, std::string& out) {
    // An odd length would make hex[i + 1] run past the end. Empty input is valid and gives an
    // empty string.
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<char>((high << 4) | low));
    }
    return true;
}

using Entries = std::map<std::string, std::string, std::less<>>;

bool parseEntries(std::string_view text, Entries& entries) {
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    text.remove_prefix(kHeader.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // save() ends every entry with a newline, so a last line without one means the text was
        // cut short.
        if (end == std::string_view::npos) return false;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // Hex contains no blank, so the first one separates name from secret; an empty secret
        // leaves nothing after it.
        const std::size_t blank = line.find(' ');
        std::string name;
        std::string secret;
        if (blank == std::string_view::npos || !decodeHex(line.substr(0, blank), name) ||
            !decodeHex(line.substr(blank + 1), secret)) {
            return false;
        }
        // A repeated name keeps its last secret.
        entries.insert_or_assign(std::move(name), std::move(secret));
    }
    return true;
}

}  // namespace

std::unique_ptr<FileProtectedStore> FileProtectedStore::open(const std::string& path) {
    std::unique_ptr<FileProtectedStore> store(new FileProtectedStore(path));
    if (!store->load()) return nullptr;
    return store;
}

// No lock is taken: open() has not handed the store to anyone yet.
bool FileProtectedStore::load() {
    // The secrets file is ours, not whatever a link points at.
    const datafile::ReadResult file = datafile::read(path_, datafile::Permissions::OwnerOnly);
    switch (file.outcome) {
        case datafile::ReadResult::Outcome::Missing:
            return true;
        case datafile::ReadResult::Outcome::NotAFile:
            engineLog("protected store: \"%s\" is %s, not a regular file", path_.c_str(),
                      file.problem.c_str());
            return false;
        case datafile::ReadResult::Outcome::Failed:
            engineLog("protected store: cannot read \"%s\": %s", path_.c_str(), file.problem.c_str());
            return false;
        case datafile::ReadResult::Outcome::Read:
            break;
    }
    if (file.permissionsNarrowed) {
        engineLog("protected store: \"%s\" was readable by others; set it back to owner-only", path_.c_str());
    } else if (!file.permissionProblem.empty()) {
        engineLog("protected store: cannot restrict \"%s\" to its owner: %s", path_.c_str(),
                  file.permissionProblem.c_str());
    }
    // An empty file has no header to check and counts as an empty store. Damage part way drops the
    // entries already parsed as well, and load still succeeds.
    Entries entries;
    if (!file.content.empty() && !parseEntries(file.content, entries)) {
        engineLog("protected store: \"%s\" is damaged; starting with no secrets", path_.c_str());
        entries.clear();
    }
    entries_ = std::move(entries);
    return true;
}

bool FileProtectedStore::save(const Entries& entries) const {
    std::string text(kHeader);
    for (const auto& [name, secret] : entries) {
        appendHex(text, name);
        text.push_back(' ');
        appendHex(text, secret);
        text.push_back('\n');
    }
    std::string error;
    if (!datafile::write(path_, text, error)) {
        engineLog("protected store: %s", error.c_str());
        return false;
    }
    return true;
}

bool FileProtectedStore::put(std::string_view name, std::string_view secret) {
    std::lock_guard lock(mutex_);
    // The change is made on a copy and saved first; when the save fails, entries_ still matches
    // the file.
    Entries changed = entries_;
    changed.insert_or_assign(std::string(name), std::string(secret));
    if (!save(changed)) return false;
    entries_ = std::move(changed);
    return true;
}

std::string FileProtectedStore::get(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    // An absent name and a stored empty secret look the same to the caller.
    return found == entries_.end() ? std::string() : found->second;
}

bool FileProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found == entries_.end()) return true;
    Entries changed = entries_;
    // Erased by name because found points into entries_, not into the copy.
    changed.erase(std::string(name));
    if (!save(changed)) return false;
    entries_ = std::move(changed);
    return true;
}

// There is no file to save, so the change goes straight into the map and the result is true.
bool MemoryProtectedStore::put(std::string_view name, std::string_view secret) {
    std::lock_guard lock(mutex_);
    entries_.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

std::string MemoryProtectedStore::get(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    return found == entries_.end() ? std::string() : found->second;
}

bool MemoryProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    if (found != entries_.end()) entries_.erase(found);
    return true;
}

namespace {
std::unique_ptr<ProtectedStore>& sharedProtectedStore() {
    static std::unique_ptr<ProtectedStore> store = std::make_unique<MemoryProtectedStore>();
    return store;
}
}  // namespace

ProtectedStore& protectedStore() {
    return *sharedProtectedStore();
}

std::unique_ptr<ProtectedStore> installProtectedStore(std::unique_ptr<ProtectedStore> store) {
    // The shared pointer must not become null, because protectedStore() dereferences it unchecked.
    // The exchange hands the old store to the caller, and references to it die with that returned
    // pointer.
    if (!store) store = std::make_unique<MemoryProtectedStore>();
    return std::exchange(sharedProtectedStore(), std::move(store));
}

}  // namespace gn
