#pragma once

#include "engine/display/Container.h"

// What a player can see of the display tree.
namespace support {

/// The nodes that are showing, in drawing order: all of the stage, or `within` and what is inside it.
std::vector<engine::Node*> visibleNodes(engine::Node* within = nullptr);

template <class T>
std::vector<T*> findAll(engine::Node* within = nullptr) {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes(within))
        if (T* match = dynamic_cast<T*>(node))
            found.push_back(match);
    return found;
}

/// The topmost; null when none is showing.
template <class T>
T* find(engine::Node* within = nullptr) {
    const std::vector<T*> found = findAll<T>(within);
    return found.empty() ? nullptr : found.back();
}

/// The topmost node with this text, picture name or `name`; null when none is showing.
engine::Node* findLabelled(const std::string& label, engine::Node* within = nullptr);
std::vector<std::string> textsIn(engine::Node* within = nullptr);
std::vector<std::string> picturesIn(engine::Node* within = nullptr);

} // namespace support
