#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
// All or nothing, so that an interrupted bake leaves no half file in the cache.
void writeFile(const fs::path& file, std::string_view bytes);
pugi::xml_document readXml(const fs::path& file);
std::string toXml(const pugi::xml_node& node);
std::string fingerprint(std::string_view bytes);

// Runs job(0) to job(count - 1) on every core and passes on the first failure.
void inParallel(size_t count, const std::function<void(size_t)>& job);

// Runs the work; a failure's message then begins with where it happened.
template <class Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

} // namespace bake
