#pragma once

#include "engine/display/Image.h"

#include <map>
#include <vector>

namespace engine {

/// A frame animation on the animation clock. It shows its first frame until it is played.
class MovieClip : public Image {
public:
    MovieClip(std::vector<Texture> frames, int fps, bool loop = true);

    /// Goes on from the frame that is showing; a clip that has ended starts again.
    void play();
    void playFrom(int frame);
    void pause() { ticking.end(); }
    /// Pauses at the first frame.
    void stop();
    bool isPlaying() const { return ticking.isAlive(); }

    /// Stops, and takes other frames.
    void setFrames(std::vector<Texture> newFrames, int newFps, bool newLoop);

    /// Sent each time the last frame has had its turn.
    Signal<> complete;

private:
    void advance();
    void showFrame();
    int frameCount() const;
    int frameIndex() const;

    std::vector<Texture> frames;
    int fps = 1;
    bool loop = true;
    int steps = 0;
    Lifetime ticking;
};

/// A clip that holds several animations and plays one at a time.
class NamedClip : public MovieClip {
public:
    NamedClip() : MovieClip({}, 1) {}

    /// The first one added is shown until one is played.
    void addAnimation(const std::string& animation, std::vector<Texture> frames, int fps, bool loop);
    /// From its first frame.
    void play(const std::string& animation);
    const std::string& currentAnimation() const { return current; }

private:
    struct Animation {
        std::vector<Texture> frames;
        int fps;
        bool loop;
    };
    void select(const std::string& animation);

    std::map<std::string, Animation> animations;
    std::string current;
};

} // namespace engine
