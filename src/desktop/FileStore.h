#pragma once

#include "desktop/Disk.h"
#include "platform/Store.h"

#include <map>
#include <set>
#include <vector>

namespace desktop {

/// Keeps the document "Name" as Name.json, the copy before it as Name.previous.json, and damaged ones as
/// Name.damaged-1.json and so on. However a write ends, Name.json is whole: the old text or the new.
/// A Name.json that is a symbolic link stays one: the file behind it is written, or set aside in its own
/// folder.
class FileStore : public platform::Store {
public:
    FileStore(std::string folder, Disk& disk);

    Document read(const std::string& name, Copy copy) override;
    /// Also false when the new text is in place but might not survive a power cut.
    bool write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name, Copy copy) override;

private:
    std::string pathOf(const std::string& name, Copy copy) const;
    /// Behind its link, if it is one. Nothing while it is out of reach.
    std::optional<std::string> locate(const std::string& name, Copy copy);
    Document readOnce(const std::string& name, Copy copy);
    bool keepAsPrevious(const std::string& name, const std::string& current);
    /// Each is true when the way is clear.
    bool clearTheWay(const std::string& name);
    bool moveToShelter(const std::string& name, Copy copy);

    std::string folder;
    Disk& disk;
    std::map<std::string, std::vector<Copy>> inTheWay; // damaged copies that could not be moved yet
    // Those with a copy that the player may not read. Even once it is theirs again, nothing that the program
    // holds came from it, and its writes would replace it.
    std::set<std::string> forbidden;
};

/// Where the game keeps its documents: $XDG_DATA_HOME/Zentavio.
std::string dataFolder();

} // namespace desktop
