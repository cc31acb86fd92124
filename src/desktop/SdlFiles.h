#pragma once

#include "platform/Files.h"

namespace desktop {

class SdlFiles : public platform::Files {
public:
    explicit SdlFiles(std::string applicationFolder);

    std::optional<std::string> read(const std::string& path) override;
    std::optional<platform::Bitmap> readImage(const std::string& path) override;
    /// Each path is `folder`, as it was given, and a file's name.
    std::vector<std::string> list(const std::string& folder) override;

private:
    std::string locate(const std::string& path) const;

    std::string root;
};

/// The folder that the running program lies in.
std::string applicationFolder();

} // namespace desktop
