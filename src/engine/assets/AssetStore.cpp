/*
 * Loads queued files in the background and hands them out by name, without folder and ending.
 * Paths collect in `queue` until `loadQueue` starts a job for each: `File::read` turns the file
 * into one result, and `keep` then puts that into the map of its kind. After the last job,
 * `cutPages` replaces the documents of atlases and bitmap fonts by what is cut from their pages,
 * so those pictures and fonts are missing until then. A file that fails sets `failed` and warns,
 * but the load goes on to its end.
 */
#include "engine/assets/AssetStore.h"

#include "engine/Runtime.h"
#include "engine/assets/Atlas.h"
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

namespace engine {
namespace {

// "images/ui.menu.png" gives "ui.menu". Without a slash, `npos + 1` wraps to 0 and the name starts
// at the beginning; without a dot, the count is so large that the name runs to the end.
std::string nameOf(const std::string& path) {
    const std::size_t start = path.rfind('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

bool isSound(const std::string& path) {
    return path.ends_with(".wav") || path.ends_with(".ogg") || path.ends_with(".mp3");
}

/// The name of the picture that an atlas or a bitmap font is cut from; empty for any other document.
std::string pageOf(const pugi::xml_node& root) {
    // pugixml answers a missing node or attribute with a null one that reads as empty text, so the
    // chain needs no checks.
    const pugi::xml_attribute atlasPage = root.attribute("imagePath");
    return nameOf((atlasPage ? atlasPage : root.child("pages").child("page").attribute("file")).as_string());
}

// After the warning the caller gets an empty value, and must be able to go on with that.
template <class Assets>
typename Assets::mapped_type lookUp(const Assets& assets, const std::string& name, const char* kind) {
    if (const auto found = assets.find(name); found != assets.end())
        return found->second;
    warn(std::string{"missing "} + kind + " \"" + name + "\"");
    return {};
}

} // namespace

/// What a worker thread makes of one path. At most one of the results is set.
struct AssetStore::File {
    std::string path;
    std::optional<platform::Bitmap> bitmap;
    std::shared_ptr<platform::Sound> sound;
    std::shared_ptr<pugi::xml_document> document;
    std::optional<std::string> text;

    void read(platform::Files& files, platform::Audio& audio) {
        if (path.ends_with(".png") || path.ends_with(".jpg"))
            bitmap = files.readImage(path);
        else if (isSound(path))
            sound = audio.load(path);
        else if (path.ends_with(".xml") || path.ends_with(".fnt"))
            parse(files.read(path).value_or(""));
        else
            text = files.read(path);
    }

    // Text that does not parse, including the empty text of an unreadable file, leaves no result,
    // which `keep` reports as a failure.
    void parse(const std::string& xml) {
        document = std::make_shared<pugi::xml_document>();
        if (!document->load_buffer(xml.data(), xml.size()))
            document.reset();
    }
};

void AssetStore::enqueueBitmap(const std::string& path) {
    // The empty entry marks the name, so that `keep` stores the pixels there instead of making a
    // texture.
    bitmaps[nameOf(path)] = nullptr;
    enqueue(path);
}

void AssetStore::enqueueFolder(const std::string& folder) {
    const std::vector<std::string> paths = device().files.list(folder);
    if (paths.empty())
        fail(folder);
    queue.insert(queue.end(), paths.begin(), paths.end());
}

void AssetStore::loadQueue(const Owner& owner, std::function<void(double)> onProgress) {
    struct Load {
        Lifetime store, owner;
        std::function<void(double)> onProgress;
        int total, done = 0;
    };
    // One job more than there are files, so that an empty queue is also answered.
    const int jobs = static_cast<int>(queue.size()) + 1;
    const auto load =
        std::make_shared<Load>(Load{loads.lifetime(), owner.lifetime(), std::move(onProgress), jobs});
    const auto finishJob = [this, load](File* file) {
        // Must come before any use of the store, as `this` dangles once the store is gone. If only
        // the owner is gone, the remaining results are dropped as well.
        if (!load->store.isAlive() || !load->owner.isAlive())
            return;
        if (file)
            keep(std::exchange(*file, {})); // its pixels go as soon as the screen has them
        // With three files the total is 4 and the progress goes 0.25, 0.5, 0.75, 1. The pages are
        // cut before 1 is reported, so a caller that waits for it finds everything in place.
        if (++load->done == load->total)
            cutPages();
        load->onProgress(static_cast<double>(load->done) / load->total);
    };

    // Sounds go last, as they may have to wait for their device.
    std::stable_partition(queue.begin(), queue.end(), std::not_fn(isSound));
    platform::Device& outside = device();
    outside.system.runInBackground([] {}, [finishJob] { finishJob(nullptr); });
    // The queue is emptied here, so paths added from now on belong to the next load.
    for (const std::string& path : std::exchange(queue, {})) {
        const auto file = std::make_shared<File>(File{path});
        // The job and its completion share `file`, which keeps the result alive between them. The
        // store's maps are changed only in the completion.
        outside.system.runInBackground([file, &outside] { file->read(outside.files, outside.audio); },
                                       [file, finishJob] { finishJob(file.get()); });
    }
}

void AssetStore::keep(File file) {
    const std::string name = nameOf(file.path);
    // At most one result is set, so a bitmap that yields no texture falls through all the other
    // branches to `fail`.
    if (file.bitmap && bitmaps.contains(name))
        bitmaps[name] = std::make_shared<platform::Bitmap>(std::move(*file.bitmap));
    else if (const Texture texture = file.bitmap ? Texture::fromBitmap(name, *file.bitmap) : Texture{})
        textures[name] = texture;
    else if (file.sound)
        sounds[name] = file.sound;
    else if (file.document)
        documents[name] = file.document;
    else if (file.text)
        texts[name] = *file.text;
    else
        fail(file.path);
}

void AssetStore::fail(const std::string& path) {
    failed = true;
    warn("cannot load " + path);
}

void AssetStore::cutPages() {
    // A page is no picture of its own, and one of its pictures may well bear its name.
    std::map<std::string, Texture> pages;
    // All pages are taken out before the first atlas adds its pictures, or a picture could be
    // mistaken for a page of the same name. Where two documents share a page, the second `extract`
    // finds nothing, and inserting that changes nothing.
    for (const auto& [name, document] : documents)
        pages.insert(textures.extract(pageOf(document->document_element())));

    std::erase_if(documents, [&](const auto& entry) {
        const pugi::xml_node root = entry.second->document_element();
        const std::string page = pageOf(root);
        // A document without a page is plain data and stays for `getXml`. The others are erased
        // even when their page is missing, and `root` ends with them.
        if (page.empty())
            return false;
        if (!pages.contains(page))
            fail("the picture \"" + page + "\" of \"" + entry.first + "\"");
        else if (root.name() == std::string_view{"font"})
            runtime().fonts.add(entry.first, std::make_unique<BitmapFont>(root, pages[page]));
        else
            for (const Texture& picture : readAtlas(root, pages[page]))
                textures[picture.name()] = picture;
        return true;
    });
}

Texture AssetStore::getTexture(const std::string& name) const {
    return lookUp(textures, name, "picture");
}

std::vector<Texture> AssetStore::getTextures(const std::string& prefix) const {
    std::vector<Texture> found;
    // Names that share a prefix are neighbours in the sorted map, so the walk stops at the first
    // one without it. They come in text order: "walk_10" before "walk_2".
    for (auto entry = textures.lower_bound(prefix);
         entry != textures.end() && entry->first.starts_with(prefix); ++entry)
        found.push_back(entry->second);
    if (found.empty())
        warn("missing pictures \"" + prefix + "...\"");
    return found;
}

std::shared_ptr<const platform::Bitmap> AssetStore::getBitmap(const std::string& name) const {
    return lookUp(bitmaps, name, "bitmap");
}

std::shared_ptr<platform::Sound> AssetStore::getSound(const std::string& name) const {
    return lookUp(sounds, name, "sound");
}

// The node is only a handle into a document that the store owns. It dangles once that document is
// replaced by another of its name or the store is gone.
pugi::xml_node AssetStore::getXml(const std::string& name) const {
    const auto document = lookUp(documents, name, "document");
    return document ? document->document_element() : pugi::xml_node{};
}

std::string AssetStore::getText(const std::string& name) const {
    return lookUp(texts, name, "text");
}

} // namespace engine
