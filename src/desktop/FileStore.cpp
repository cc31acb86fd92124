#include "desktop/FileStore.h"

#include "desktop/Account.h"

#include <cstdlib>

namespace desktop {

namespace {

constexpr const char* UNFINISHED = ".tmp";

} // namespace

FileStore::FileStore(std::string folder, Disk& disk) : folder{std::move(folder)}, disk{disk} {}

std::string FileStore::pathOf(const std::string& name, Copy copy) const {
    return folder + "/" + name + (copy == Copy::Previous ? ".previous.json" : ".json");
}

FileStore::Document FileStore::read(const std::string& name, Copy copy) {
    // A passing fault must not make a good save look damaged.
    const Document document = readOnce(pathOf(name, copy));
    return document.status == Status::Unreadable ? readOnce(pathOf(name, copy)) : document;
}

FileStore::Document FileStore::readOnce(const std::string& path) {
    if (auto text = disk.read(path))
        return {Status::Found, std::move(*text)};
    return {disk.exists(path).value_or(true) ? Status::Unreadable : Status::Missing};
}

bool FileStore::write(const std::string& name, const std::string& text) {
    const std::string current = pathOf(name), next = current + UNFINISHED;
    return disk.makeFolder(folder) && disk.write(next, text) && keepAsPrevious(name) &&
           disk.rename(next, current) && disk.syncFolder(folder);
}

/// Duplicates the current copy: moving it would leave an instant without one.
bool FileStore::keepAsPrevious(const std::string& name) {
    const std::string current = pathOf(name), previous = pathOf(name, Copy::Previous);
    if (!disk.exists(current).value_or(true))
        return true;
    return disk.duplicate(current, previous + UNFINISHED) && disk.rename(previous + UNFINISHED, previous);
}

bool FileStore::setAside(const std::string& name, Copy copy) {
    for (int number = 1;; ++number) {
        const std::string shelter = pathOf(name + ".damaged-" + std::to_string(number));
        const std::optional<bool> isTaken = disk.exists(shelter);
        if (!isTaken.has_value())
            return false;
        if (!*isTaken)
            return disk.rename(pathOf(name, copy), shelter);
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
