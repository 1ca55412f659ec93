#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/ui/layout/rect.h"

namespace dustup {

/// One texture that holds the glyphs and the small pictures on screen, so that they draw together. Each
/// picture is copied in at about the size at which it is shown.
class Atlas {
public:
    static constexpr int kSize = 2048;

    /// A part of a texture. `uv.min` belongs to the picture's bottom left corner.
    struct Region {
        const Texture* texture = nullptr;
        Rect uv;
    };

    /// Starts afresh if the page has filled up. Regions from before are then void.
    void BeginPass();

    /// Where to read `texture` when it is drawn `pixels` wide. What is too large for the page is read from
    /// itself.
    Region Find(const TexturePtr& texture, float pixels);

    /// A spot of plain white, for shapes.
    const Region& White() const { return white; }

private:
    struct Entry {
        TexturePtr source;  ///< Keeps the key's address from being used again.
        Rect uv;
    };

    void Clear();
    std::optional<Rect> Pack(const Bitmap& bitmap);

    std::unique_ptr<Texture> page;
    std::map<std::pair<const Texture*, int>, Entry> entries;  ///< By texture and number of halvings.
    Region white;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    bool full = false;
    int passesSinceClear = 0;
};

}  // namespace dustup
