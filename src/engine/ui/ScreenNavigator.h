#pragma once

#include "engine/display/Container.h"

#include <map>

namespace engine {

/// One page of the app. It builds itself in its constructor or, when it needs the stage, in `onAddedToStage`.
class Screen : public Container {
public:
    /// Leaves for the screen that the navigator's map names. An event that the map lacks is ignored.
    void dispatchEvent(std::string_view event);

    /// What the device's back button does here; nothing when empty.
    std::function<void()> backButtonHandler;
};

/// Shows one screen at a time, each made anew when its turn comes.
class ScreenNavigator : public Container {
public:
    /// From a screen's events to the ids of the next screens.
    using EventMap = std::map<std::string, std::string, std::less<>>;

    ScreenNavigator();

    template <class T>
    void addScreen(const std::string& id, EventMap events) {
        entries[id] = {[] { return std::make_unique<T>(); }, std::move(events)};
    }

    /// The old screen and its pop-ups are gone before the new one is made.
    void showScreen(const std::string& id);
    const std::string& activeScreenId() const { return activeId; }

private:
    friend class Screen;
    struct Entry {
        std::function<std::unique_ptr<Screen>()> make;
        EventMap events;
    };
    void follow(std::string_view event);

    std::map<std::string, Entry> entries;
    std::string activeId;
    Screen* active = nullptr;
};

} // namespace engine
