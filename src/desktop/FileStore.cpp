/*
 * Saves documents so that the current name changes only by a rename. A write first moves damaged
 * copies away, then writes the new text beside the current file, keeps the old text as the
 * previous copy, renames the new one into place and syncs its folder; a failed step ends the
 * chain. Reads feed back into writes: a name once found forbidden is refused for as long as the
 * store lives, and a damaged copy that cannot be moved blocks writing until a later try succeeds.
 */
#include "desktop/FileStore.h"

#include "desktop/Account.h"

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

constexpr const char* UNFINISHED = ".tmp";

std::string folderOf(const std::string& path) {
    return std::filesystem::path{path}.parent_path();
}

} // namespace

FileStore::FileStore(std::string folder, Disk& disk) : folder{std::move(folder)}, disk{disk} {}

std::string FileStore::pathOf(const std::string& name, Copy copy) const {
    return folder + "/" + name + (copy == Copy::Previous ? ".previous.json" : ".json");
}

std::optional<std::string> FileStore::locate(const std::string& name, Copy copy) {
    // Only the current copy is followed through a link; the previous one stays in the store's
    // folder.
    return copy == Copy::Current ? disk.follow(pathOf(name, copy)) : pathOf(name, copy);
}

FileStore::Document FileStore::read(const std::string& name, Copy copy) {
    // A passing fault must not make a good save look damaged.
    Document document = readOnce(name, copy);
    if (document.status == Status::Unreadable)
        document = readOnce(name, copy);
    if (document.status == Status::Forbidden)
        forbidden.insert(name);
    return document;
}

FileStore::Document FileStore::readOnce(const std::string& name, Copy copy) {
    const std::optional<std::string> path = locate(name, copy);
    if (!path)
        return {Status::Unreadable};
    if (auto text = disk.read(*path))
        return {Status::Found, std::move(*text)};
    // Missing is reported only when the file is surely absent; doubt counts as present.
    if (!disk.exists(*path).value_or(true))
        return {Status::Missing};
    return disk.isForbidden(*path) ? Document{Status::Forbidden, "", *path} : Document{Status::Unreadable};
}

bool FileStore::write(const std::string& name, const std::string& text) {
    if (forbidden.contains(name) || !disk.makeFolder(folder) || !clearTheWay(name))
        return false;
    const std::optional<std::string> current = locate(name, Copy::Current);
    // The temporary file lies beside the file behind any link, because a rename cannot cross file
    // systems. The new text is on the drive before either older copy is touched.
    return current && disk.write(*current + UNFINISHED, text) && keepAsPrevious(name, *current) &&
           disk.rename(*current + UNFINISHED, *current) && disk.syncFolder(folderOf(*current));
}

/// Duplicates the current copy: moving it would leave an instant without one.
bool FileStore::keepAsPrevious(const std::string& name, const std::string& current) {
    const std::string previous = pathOf(name, Copy::Previous);
    // A first save has nothing to keep. In doubt the copy is tried, and its failure stops the
    // write.
    if (!disk.exists(current).value_or(true))
        return true;
    // The older previous copy stays in place until its successor is complete.
    return disk.duplicate(current, previous + UNFINISHED) && disk.rename(previous + UNFINISHED, previous);
}

void FileStore::setAside(const std::string& name, Copy copy) {
    inTheWay[name].push_back(copy);
    clearTheWay(name);
}

bool FileStore::clearTheWay(const std::string& name) {
    // Copies that fail to move stay listed, so the next write tries them again.
    std::erase_if(inTheWay[name], [&](Copy copy) { return moveToShelter(name, copy); });
    return inTheWay[name].empty();
}

bool FileStore::moveToShelter(const std::string& name, Copy copy) {
    const std::optional<std::string> path = locate(name, copy);
    if (!path)
        return false;
    if (!disk.exists(*path).value_or(true))
        return true;
    // Takes the first free number: with damaged-1 and damaged-2 present, the copy becomes
    // damaged-3. An unclear answer ends the search, since a rename would replace whatever is
    // there.
    for (int number = 1;; ++number) {
        const std::string shelter =
            folderOf(*path) + "/" + name + ".damaged-" + std::to_string(number) + ".json";
        const std::optional<bool> isTaken = disk.exists(shelter);
        if (!isTaken.has_value())
            return false;
        if (!*isTaken)
            return disk.rename(*path, shelter);
    }
}

std::string dataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') // the standard has relative paths ignored
        return std::string{dataHome} + "/Zentavio";
    const char* home = std::getenv("HOME");
    return (home && home[0] ? home : currentAccount().home) + "/.local/share/Zentavio";
}

} // namespace desktop
