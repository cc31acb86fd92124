#pragma once

#include "engine/display/Container.h"
#include "game/Namespace.h"

#include <algorithm>

namespace zentavio {

/// A fixed stack of ready-made pieces. The pool owns them; containers only borrow them.
template <class Sprite>
class SpritePool {
public:
    /// A pool that lives by itself.
    explicit SpritePool(int len) : SpritePool(nullptr, len) {}
    /// Whatever the pieces own ends with `owner`. Each is made with `args`.
    template <class... Args>
    SpritePool(const Owner* owner, int len, Args&&... args) {
        for (int i = 0; i < len; ++i) {
            free.push_back(all.emplace_back(std::make_unique<Sprite>(args...)).get());
            if (owner)
                all.back()->endWith(*owner);
        }
    }

    /// The piece returned last; null when all are out.
    Sprite* getSprite() {
        if (free.empty())
            return nullptr;
        Sprite* sprite = free.back();
        free.pop_back();
        return sprite;
    }

    /// Also takes the piece out of its container.
    void returnSprite(Sprite& sprite) {
        sprite.removeFromParent();
        if (std::ranges::find(free, &sprite) == free.end())
            free.push_back(&sprite);
    }

    /// Adds a piece to `parent`, which must be on the stage. The piece comes back by itself when it leaves
    /// the stage, be it at the end of its show or with its game. Null when all are out.
    Sprite* lendTo(Container& parent) {
        Sprite* sprite = parent.isOnStage() ? getSprite() : nullptr;
        if (sprite) {
            parent.addChild(*sprite);
            sprite->removedFromStage.connectOnce(*sprite, [this, sprite] { returnSprite(*sprite); });
        }
        return sprite;
    }

    int freeCount() const { return static_cast<int>(free.size()); }

private:
    std::vector<std::unique_ptr<Sprite>> all;
    std::vector<Sprite*> free;
};

} // namespace zentavio
