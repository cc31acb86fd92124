#pragma once

#include "desktop/Disk.h"
#include "platform/Store.h"

namespace desktop {

/// Keeps the document "Name" as Name.json, the copy before it as Name.previous.json, and damaged ones as
/// Name.damaged-1.json and so on. However a write ends, Name.json is whole: the old text or the new.
class FileStore : public platform::Store {
public:
    FileStore(std::string folder, Disk& disk);

    Document read(const std::string& name, Copy copy) override;
    /// Also false when the new text is in place but might not survive a power cut.
    bool write(const std::string& name, const std::string& text) override;
    bool setAside(const std::string& name, Copy copy) override;

private:
    std::string pathOf(const std::string& name, Copy copy = Copy::Current) const;
    Document readOnce(const std::string& path);
    bool keepAsPrevious(const std::string& name);

    std::string folder;
    Disk& disk;
};

/// Where the game keeps its documents: $XDG_DATA_HOME/Zentavio.
std::string dataFolder();

} // namespace desktop
