#pragma once

#include <memory>
#include <utility>

#include "engine/audio/synthesiser.h"

namespace dustup {

/// A sound that can be played. It is synthesised only once a device needs its samples.
class AudioClip {
public:
    explicit AudioClip(SoundRecipe recipe) : recipe(std::move(recipe)), length(this->recipe.Length()) {}

    const SoundRecipe& Recipe() const { return recipe; }
    float Length() const { return length; }

private:
    SoundRecipe recipe;
    float length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(SoundRecipe recipe) {
    return std::make_shared<const AudioClip>(std::move(recipe));
}

}  // namespace dustup
