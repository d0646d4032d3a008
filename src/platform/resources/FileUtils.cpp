#include "platform/resources/FileUtils.h"

#include "platform/base/Log.h"
#include "platform/store/DataFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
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

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
}

void FileUtils::addSearchPathFront(const std::string& folder) {
    searchPaths_.insert(searchPaths_.begin(), folder);
}

void FileUtils::setResourceRoot(const std::string& folder) {
    resourceRoot_ = folder;
}

std::string FileUtils::underRoot(const std::string& path) const {
    if (resourceRoot_.empty() || (!path.empty() && path.front() == '/')) return path;
    return joinPath(resourceRoot_, path);
}

std::string FileUtils::findBelow(const std::string& root, const std::string& name) const {
    const auto below = [&](const std::string& path) {
        return path.front() == '/' ? path : joinPath(root, path);
    };
    for (const std::string& folder : searchPaths_) {
        std::string candidate = below(joinPath(folder, name));
        if (isRegularFile(candidate)) return candidate;
    }
    std::string alone = below(name);
    return isRegularFile(alone) ? alone : std::string{};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    for (const std::string& assets : assetFolders_) {
        std::string found = findBelow(assets, name);
        if (!found.empty()) return found;
    }
    // Search folders may be absolute themselves; underRoot leaves those as they are.
    for (const std::string& folder : searchPaths_) {
        std::string candidate = underRoot(joinPath(folder, name));
        if (isRegularFile(candidate)) return candidate;
    }
    std::string alone = underRoot(name);
    return isRegularFile(alone) ? alone : std::string{};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    return path.empty() ? std::string{} : readFile(path);
}

std::string FileUtils::readFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return {};
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    if (folder.empty()) {
        writablePath_.clear();  // back to the default on the next use
        return;
    }
    writablePath_ = withTrailingSlash(folder);
    createFolder(writablePath_);
}

}  // namespace gn
