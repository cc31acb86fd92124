#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/Texture.h"
#include "platform/Audio.h"

#include <functional>
#include <map>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace engine {

/// Pictures, atlases, bitmap fonts, sounds, XML and text, each known by its file name without the extension
/// (an atlas's pictures by their own names). Asking for one that is missing gives an empty one and a warning.
/// Dropping the store abandons its load.
class AssetStore {
public:
    void enqueue(const std::string& path) { queue.push_back(path); }
    /// A picture that is not handed to the screen, but kept as pixels to copy parts from.
    void enqueueBitmap(const std::string& path);
    void enqueueFolder(const std::string& folder);
    /// Reads the queue in the background. `onProgress` runs between frames, last with exactly 1, for as long
    /// as `owner` lives. A file that cannot be loaded is named in a warning, and counts as done.
    void loadQueue(const Owner& owner, std::function<void(double)> onProgress);
    bool hasFailed() const { return failed; }

    Texture getTexture(const std::string& name) const;
    /// All whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> getTextures(const std::string& prefix) const;
    std::shared_ptr<const platform::Bitmap> getBitmap(const std::string& name) const;
    std::shared_ptr<platform::Sound> getSound(const std::string& name) const;
    /// The root element.
    pugi::xml_node getXml(const std::string& name) const;
    std::string getText(const std::string& name) const;

private:
    struct File;

    void keep(File file);
    void cutPages();
    void fail(const std::string& path);

    Owner loads;
    std::vector<std::string> queue;
    bool failed = false;
    std::map<std::string, Texture> textures;
    std::map<std::string, std::shared_ptr<const platform::Bitmap>> bitmaps; // null until loaded
    std::map<std::string, std::shared_ptr<platform::Sound>> sounds;
    std::map<std::string, std::shared_ptr<pugi::xml_document>> documents;
    std::map<std::string, std::string> texts;
};

} // namespace engine
