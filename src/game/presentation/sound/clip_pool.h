#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dustup {

/// The variants of one sound. An empty pool gives null, which plays nothing.
class ClipPool {
public:
    /// Takes every clip of a resource folder.
    void Load(std::string_view folder);

    /// Each in turn, over and over.
    AudioClipPtr Next();
    /// Any one; it may be the same as last time.
    AudioClipPtr Any() const;

private:
    std::vector<AudioClipPtr> clips;
    size_t cursor = 0;
};

}  // namespace dustup
