// Where resources are found and where the game may write: the resource search order, the
// lookup that walks it, whole-file reads, and the writable data folder.
//
// Look-ups are remembered: each name's answer, found or not, is kept until the search order,
// the resource root, the asset folders or the writable folder change, and the folders a search
// walks are listed once each instead of asking the file system about every candidate path. A
// file the game writes through the data-file helpers (the settings, the protected store) makes
// the file layer forget its folder's listing and every answer for that file name, so it is
// never answered from a stale entry. Files changed behind the game's back are not noticed until
// forgetLookups().
//
// Engine thread only, except readFile(), which takes a full path and touches no state (the
// texture worker uses it), and stats().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gn {

// What the file layer asked of the file system, counted since the last resetStats().
struct FileStats {
    std::uint64_t lookups = 0;         // fullPathForFilename calls, answered from memory or not
    std::uint64_t folderListings = 0;  // folders read to answer them (a missing folder counts too)
    std::uint64_t statusChecks = 0;    // single paths asked about (links, unsure entries)
    std::uint64_t reads = 0;           // whole files read
};

class FileUtils {
public:
    static FileUtils& shared();
    ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The resource search order: folders tried in turn by fullPathForFilename.
    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void addSearchPathFront(const std::string& folder);  // e.g. --assets DIR

    // Where relative search folders and the name alone are looked for; empty (the default)
    // means the current directory. The game names its folders relative to its asset tree
    // ("Sprite", "Spine"), so a run from elsewhere points this at that tree.
    void setResourceRoot(const std::string& folder);
    const std::string& resourceRoot() const { return resourceRoot_; }

    // Asset folders laid out like the game's asset tree (e.g. --assets DIR), searched before the
    // resource root: in each, every search folder in order, then the name alone. They survive
    // the game setting its own search order at start-up.
    void setAssetFolders(std::vector<std::string> folders);
    const std::vector<std::string>& assetFolders() const { return assetFolders_; }

    // Tries "<folder>/<name>" for each folder in order (a name with its own folder part is tried
    // below each folder), then the name alone; empty when no file exists. An absolute name is
    // only tried as it stands.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file found by the lookup; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;

    // Drops every remembered answer and folder listing, so the next look-up asks the file
    // system again (files added or removed by someone other than the game).
    void forgetLookups();

    // The folder for the game's own data, ending with '/'. By default "gravenook" under
    // $XDG_DATA_HOME, or under ~/.local/share when that is not set; created owner-only (0700)
    // when missing.
    std::string writablePath() const;
    void setWritablePath(const std::string& folder);

    // Reads a file by its full path, whole or its first `maxBytes`; empty when it cannot be
    // read. Safe from any thread.
    static std::string readFile(const std::string& fullPath, std::size_t maxBytes = SIZE_MAX);

    // Safe from any thread.
    static FileStats stats();
    static void resetStats();

private:
    enum class EntryKind : std::uint8_t { File, NotAFile, Unsure };
    struct Listing {
        std::string folder;  // absolute and lexically normal, to match the files the game writes
        std::unordered_map<std::string, EntryKind> entries;
    };
    // A folder a name without a folder part is looked for in: the path made of it and the
    // name is `prefix` + name.
    struct Place {
        std::string prefix;
        Listing* listing;  // into listings_
    };
    struct WrittenFiles;

    FileUtils();
    std::string underRoot(const std::string& path) const;
    // Every path the name is tried at, in the search order.
    std::vector<std::string> candidatesFor(const std::string& name) const;
    const std::vector<Place>& places() const;
    std::string search(const std::string& name) const;
    // Whether `path` is a regular file (a link is followed), from its folder's listing.
    bool isFile(const std::string& path) const;
    bool isListedFile(Listing& listing, const std::string& leaf, const std::string& path) const;
    Listing& listingOf(const std::string& folder) const;
    // Forgets what the files the game wrote since the last call make stale.
    void takeWrittenFiles() const;

    std::vector<std::string> searchPaths_;
    std::string resourceRoot_;
    std::vector<std::string> assetFolders_;
    mutable std::string writablePath_;                              // resolved on first use when not set
    mutable std::unordered_map<std::string, std::string> lookups_;  // name -> full path, "" when missing
    mutable std::unordered_map<std::string, Listing> listings_;     // by folder as searched
    mutable std::vector<Place> places_;                             // in the search order
    mutable bool placesKnown_ = false;
    std::shared_ptr<WrittenFiles> written_;  // filled from any thread
};

}  // namespace gn
