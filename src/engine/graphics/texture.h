#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gpu.h"

namespace dustup {

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = true;
};

/// A picture that shaders can read, with (0, 0) at its top left and its colours premultiplied by alpha.
/// Nothing touches the GPU before the first `Bind`.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});

    /// A texture whose picture, of the given size, is made when somebody first needs it.
    Texture(glm::ivec2 size, std::function<Bitmap()> make, TextureOptions options = {});

    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    glm::ivec2 Size() const { return size; }
    const Bitmap& Pixels() const;

    /// The picture, to be changed and uploaded again. Its size must stay.
    Bitmap& Edit();

    /// Replaces a part of a texture without mipmaps, and uploads no more than that. `origin` is from the top
    /// left.
    void Write(glm::ivec2 origin, Bitmap part);

    /// Makes the picture now. Call it before setting up a draw if the picture may be a photo, since taking
    /// one changes the shader, the state and the bound textures.
    void Prepare() const { Pixels(); }

    /// Needs a graphics context. Units 0 to 6 are free to use.
    void Bind(int unit = 0) const;

private:
    glm::ivec2 size;
    TextureOptions options;
    mutable std::function<Bitmap()> make;
    mutable Bitmap bitmap;
    mutable bool uploaded = false;
    gpu::Handle handle{gpu::Handle::Kind::Texture};
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace dustup
