/*
 * Helpers for files, XML, hashing and threads, which report failures as exceptions. Several
 * workers can fill the cache at once, because a file is first written as a draft named after its
 * thread and then renamed into place.
 */
#include "Support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

namespace bake {

std::string readFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // A thread id can be printed only through a stream. The draft lies beside its target, so the
    // rename stays within one file system.
    std::ostringstream draft;
    draft << file.string() << '.' << std::this_thread::get_id();
    // Flushing makes a full disk fail here, before the rename, instead of unnoticed on closing.
    if (!std::ofstream(draft.str(), std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft.str(), file);
}

pugi::xml_document readXml(const fs::path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + result.description());
    }
    return document;
}

std::string toXml(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, " ");
    return text.str();
}

std::string fingerprint(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>{}(bytes));
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            // The shared counter gives each index to one worker. A job that throws ends its own
            // worker, while the others carry on with the remaining indices.
            for (size_t index; (index = next++) < count;)
                job(index);
        });
    for (auto& worker : workers)
        worker.get();
}

} // namespace bake
