#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace dustup {

class Scene;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named picture for the UI and for effects. Its pixels are made when it is first shown, so holding one is
/// free.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Vec2 size{0};    ///< Its natural size, in canvas units.
    Vec4 border{0};  ///< The margins that a nine-slice keeps unstretched: left, bottom, right, top.

    /// The SVG or PNG at `path` below the assets, shared by all who ask for it.
    static SpritePtr Load(std::string_view path);

    /// A sprite from SVG text whose root element has a width and a height.
    static SpritePtr FromSvg(std::string name, std::string svg, Vec4 border = Vec4(0));

    /// A picture of a scene of its own; see `TakePhoto`.
    static SpritePtr Photo(std::string name, glm::ivec2 size, std::function<void(Scene&)> build);
};

}  // namespace dustup
