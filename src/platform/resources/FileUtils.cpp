#include "platform/resources/FileUtils.h"

#include "platform/base/Log.h"
#include "platform/store/DataFile.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <system_error>

namespace gn {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "gravenook";

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

struct Counters {
    std::atomic<std::uint64_t> lookups{0};
    std::atomic<std::uint64_t> folderListings{0};
    std::atomic<std::uint64_t> statusChecks{0};
    std::atomic<std::uint64_t> reads{0};
};

Counters& counters() {
    static Counters instance;
    return instance;
}

void count(std::atomic<std::uint64_t>& counter) {
    counter.fetch_add(1, std::memory_order_relaxed);
}

// Asks the file system whether one path is a regular file, following a link (counted).
bool askIsRegularFile(const std::string& path) {
    count(counters().statusChecks);
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Splits a path into its folder ("." for none, "/" for the root) and its last part.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The form a folder is compared by: absolute and lexically normal, without a trailing slash.
std::string comparableFolder(const std::string& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    if (error) absolute = folder;
    std::string normal = absolute.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

// The XDG rule: $XDG_DATA_HOME only counts when it is an absolute path.
std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return joinPath(xdg, kDataFolderName);
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return joinPath(joinPath(home, ".local/share"), kDataFolderName);
    }
    std::error_code error;
    return joinPath(fs::temp_directory_path(error).string(), kDataFolderName);
}

// The player's data is theirs alone: the folder is made owner-only.
void createFolder(const std::string& folder) {
    std::string error;
    if (!datafile::createFolder(folder, error))
        engineLog("FileUtils: cannot create the folder %s: %s", folder.c_str(), error.c_str());
}

}  // namespace

// The files the game wrote, as the data-file helpers report them from whatever thread wrote
// them; the engine thread takes them at its next look-up.
struct FileUtils::WrittenFiles {
    std::mutex mutex;
    std::vector<std::string> paths;
    std::atomic<bool> any{false};
};

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : written_(std::make_shared<WrittenFiles>()) {
    std::weak_ptr<WrittenFiles> written = written_;
    datafile::setWriteObserver([written](const std::string& path) {
        if (auto files = written.lock()) {
            std::lock_guard lock(files->mutex);
            files->paths.push_back(path);
            files->any.store(true, std::memory_order_release);
        }
    });
}

FileUtils::~FileUtils() {
    datafile::setWriteObserver(nullptr);
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
    forgetLookups();
}

void FileUtils::addSearchPathFront(const std::string& folder) {
    searchPaths_.insert(searchPaths_.begin(), folder);
    forgetLookups();
}

void FileUtils::setResourceRoot(const std::string& folder) {
    resourceRoot_ = folder;
    forgetLookups();
}

void FileUtils::setAssetFolders(std::vector<std::string> folders) {
    assetFolders_ = std::move(folders);
    forgetLookups();
}

void FileUtils::forgetLookups() {
    lookups_.clear();
    places_.clear();
    placesKnown_ = false;
    listings_.clear();
    // What was written so far is covered by forgetting everything.
    std::lock_guard lock(written_->mutex);
    written_->paths.clear();
    written_->any.store(false, std::memory_order_relaxed);
}

void FileUtils::takeWrittenFiles() const {
    std::vector<std::string> paths;
    {
        std::lock_guard lock(written_->mutex);
        paths.swap(written_->paths);
        written_->any.store(false, std::memory_order_relaxed);
    }
    // The places point into the listings about to go.
    places_.clear();
    placesKnown_ = false;
    for (const std::string& path : paths) {
        const auto [folder, leaf] = splitPath(path);
        const std::string written = comparableFolder(folder);
        std::erase_if(listings_, [&](const auto& entry) { return entry.second.folder == written; });
        // Every name ending in that file name may now be answered by the new file.
        std::erase_if(lookups_, [&](const auto& entry) { return splitPath(entry.first).second == leaf; });
    }
}

FileUtils::Listing& FileUtils::listingOf(const std::string& folder) const {
    if (auto known = listings_.find(folder); known != listings_.end()) return known->second;
    Listing listing;
    listing.folder = comparableFolder(folder);
    count(counters().folderListings);
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            EntryKind kind = EntryKind::NotAFile;
            if (entry->d_type == DT_REG) kind = EntryKind::File;
            // A link may lead to a file, and some file systems do not say what an entry is.
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) kind = EntryKind::Unsure;
            listing.entries.emplace(entry->d_name, kind);
        }
        ::closedir(dir);
    }
    return listings_.emplace(folder, std::move(listing)).first->second;
}

bool FileUtils::isFile(const std::string& path) const {
    if (path.empty()) return false;
    const auto [folder, leaf] = splitPath(path);
    if (leaf.empty() || leaf == "." || leaf == "..") return false;
    return isListedFile(listingOf(folder), leaf, path);
}

std::string FileUtils::underRoot(const std::string& path) const {
    if (resourceRoot_.empty() || (!path.empty() && path.front() == '/')) return path;
    return joinPath(resourceRoot_, path);
}

std::vector<std::string> FileUtils::candidatesFor(const std::string& name) const {
    std::vector<std::string> candidates;
    // In each asset folder, each search folder below it (an absolute one as it stands), then the
    // name alone.
    for (const std::string& assets : assetFolders_) {
        const auto below = [&](const std::string& path) {
            return path.front() == '/' ? path : joinPath(assets, path);
        };
        for (const std::string& folder : searchPaths_) candidates.push_back(below(joinPath(folder, name)));
        candidates.push_back(below(name));
    }
    // Then the same under the resource root; underRoot leaves absolute search folders as they are.
    for (const std::string& folder : searchPaths_) candidates.push_back(underRoot(joinPath(folder, name)));
    candidates.push_back(underRoot(name));
    return candidates;
}

const std::vector<FileUtils::Place>& FileUtils::places() const {
    if (placesKnown_) return places_;
    // The folders of the candidates of a name without a folder part, found by asking for a
    // probe name and taking it off again, so the order is exactly the search's.
    const std::string probe = "?";
    for (const std::string& candidate : candidatesFor(probe)) {
        std::string prefix = candidate.substr(0, candidate.size() - probe.size());
        const std::string folder = splitPath(candidate).first;
        places_.push_back({std::move(prefix), &listingOf(folder)});
    }
    placesKnown_ = true;
    return places_;
}

bool FileUtils::isListedFile(Listing& listing, const std::string& leaf, const std::string& path) const {
    auto entry = listing.entries.find(leaf);
    if (entry == listing.entries.end()) return false;
    if (entry->second == EntryKind::Unsure)
        entry->second = askIsRegularFile(path) ? EntryKind::File : EntryKind::NotAFile;
    return entry->second == EntryKind::File;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    count(counters().lookups);
    if (written_->any.load(std::memory_order_acquire)) takeWrittenFiles();
    if (auto known = lookups_.find(name); known != lookups_.end()) return known->second;
    std::string found = search(name);
    lookups_.emplace(name, found);
    return found;
}

std::string FileUtils::search(const std::string& name) const {
    // An absolute name may sit in any folder, however big: asked about on its own.
    if (name.front() == '/') return askIsRegularFile(name) ? name : std::string{};
    // Most names have no folder part: each place is one look into a listing, with no path made.
    if (name.find('/') == std::string::npos) {
        if (name == "." || name == "..") return {};
        for (const Place& place : places()) {
            if (place.listing->entries.count(name) == 0) continue;
            std::string candidate = place.prefix + name;
            if (isListedFile(*place.listing, name, candidate)) return candidate;
        }
        return {};
    }
    for (std::string& candidate : candidatesFor(name)) {
        if (isFile(candidate)) return std::move(candidate);
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::string{} : readFile(path);
}

std::string FileUtils::readFile(const std::string& fullPath, std::size_t maxBytes) {
    count(counters().reads);
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {};
    // Read in one go at the size the file tells, then on to its end should it have grown; a pipe
    // tells no size and is read in chunks.
    constexpr std::size_t kChunkBytes = 64 * 1024;
    std::size_t expected = kChunkBytes;
    if (in.seekg(0, std::ios::end)) {
        const std::streamoff size = in.tellg();
        if (size > 0) expected = static_cast<std::size_t>(size);
        in.seekg(0, std::ios::beg);
    }
    in.clear();
    std::string content;
    while (content.size() < maxBytes) {
        const std::size_t before = content.size();
        const std::size_t wanted =
            std::min(before < expected ? expected - before : kChunkBytes, maxBytes - before);
        content.resize(before + wanted);
        in.read(content.data() + before, static_cast<std::streamsize>(wanted));
        content.resize(before + static_cast<std::size_t>(in.gcount()));
        if (!in || (content.size() >= expected && in.peek() == std::ifstream::traits_type::eof())) break;
    }
    if (in.bad()) return {};
    return content;
}

std::string FileUtils::writablePath() const {
    if (writablePath_.empty()) {
        writablePath_ = withTrailingSlash(defaultDataFolder());
        createFolder(writablePath_);
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& folder) {
    // A search folder may name the writable folder, or lie inside it.
    forgetLookups();
    if (folder.empty()) {
        writablePath_.clear();  // back to the default on the next use
        return;
    }
    writablePath_ = withTrailingSlash(folder);
    createFolder(writablePath_);
}

FileStats FileUtils::stats() {
    const Counters& c = counters();
    return {c.lookups.load(std::memory_order_relaxed), c.folderListings.load(std::memory_order_relaxed),
            c.statusChecks.load(std::memory_order_relaxed), c.reads.load(std::memory_order_relaxed)};
}

void FileUtils::resetStats() {
    Counters& c = counters();
    for (std::atomic<std::uint64_t>* counter : {&c.lookups, &c.folderListings, &c.statusChecks, &c.reads})
        counter->store(0, std::memory_order_relaxed);
}

}  // namespace gn
