// Where resources are found and where the game may write: the resource search order, the
// lookup that walks it, whole-file reads, and the writable data folder.
//
// Engine thread only, except readFile(), which takes a full path and touches no state (the
// texture worker uses it).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gn {

class FileUtils {
public:
    static FileUtils& shared();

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
    void setAssetFolders(std::vector<std::string> folders) { assetFolders_ = std::move(folders); }
    const std::vector<std::string>& assetFolders() const { return assetFolders_; }

    // Tries "<folder>/<name>" for each folder in order (a name with its own folder part is tried
    // below each folder), then the name alone; empty when no file exists. An absolute name is
    // only tried as it stands.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file found by the lookup; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;

    // The folder for the game's own data, ending with '/'. By default "gravenook" under
    // $XDG_DATA_HOME, or under ~/.local/share when that is not set; created owner-only (0700)
    // when missing.
    std::string writablePath() const;
    void setWritablePath(const std::string& folder);

    // Reads a file by its full path; empty when it cannot be read. Safe from any thread.
    static std::string readFile(const std::string& fullPath);

private:
    FileUtils() = default;
    std::string underRoot(const std::string& path) const;
    std::string findBelow(const std::string& root, const std::string& name) const;

    std::vector<std::string> searchPaths_;
    std::string resourceRoot_;
    std::vector<std::string> assetFolders_;
    mutable std::string writablePath_;  // resolved on first use when not set
};

}  // namespace gn
