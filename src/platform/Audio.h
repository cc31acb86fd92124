#pragma once

#include <memory>
#include <string>

namespace platform {

/// A loaded sound. A channel that is playing it keeps it alive.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One playing of a sound. Dropping the handle lets the sound play on to its end.
class Channel {
public:
    virtual ~Channel() = default;
    virtual bool isPlaying() const = 0;
    /// `volume` is 0 to 1, `panning` -1 (left) to 1 (right).
    virtual void setVolume(float volume, float panning) = 0;
    virtual void stop() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    /// `path` is as for `Files`. Null when the file is missing or damaged. Safe on any thread.
    virtual std::shared_ptr<Sound> load(const std::string& path) = 0;
    /// Plays the sound `repetitions` times in a row. Null when no channel is free.
    virtual std::unique_ptr<Channel> play(const std::shared_ptr<Sound>& sound, int repetitions, float volume,
                                          float panning) = 0;
};

} // namespace platform
