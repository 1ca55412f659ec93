/*
 * Makes sprites from image files, SVG text or a staged photo. `Load` reads each path once and
 * shares the result. SVG and photo textures are given a function that produces their pixels, while
 * other images are decoded at once.
 */
#include "engine/graphics/sprite.h"

#include <cstdlib>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/cameras/photo.h"

namespace dustup {
namespace {

/// Small drawings are enlarged to this many pixels, since a screen often shows them above their natural size.
constexpr float kLeastSvgPixels = 256;

/// The number in the first attribute of that name, which for a size is the root element's.
float SvgLength(const std::string& svg, const std::string& attribute) {
    // The leading space keeps "width" from matching inside "stroke-width". Below, the extra 1
    // skips the opening quote, and `strtof` stops at a unit, so "48px" gives 48.
    const std::string key = " " + attribute + "=";
    const std::size_t at = svg.find(key);
    return at == std::string::npos ? 0 : std::strtof(svg.c_str() + at + key.size() + 1, nullptr);
}

SpritePtr MakeSprite(std::string name, TexturePtr texture, Vec2 size, Vec4 border = Vec4(0)) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture), size, border});
}

SpritePtr ReadSprite(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0. For "ui/star.svg" the stem starts at 3 and is 4
    // long: "star".
    const std::size_t stem = path.rfind('/') + 1;
    std::string name(path.substr(stem, path.rfind('.') - stem));
    if (path.ends_with(".svg")) return Sprite::FromSvg(std::move(name), ReadAsset(path));

    const auto texture = std::make_shared<Texture>(Bitmap::Decode(ReadAsset(path)));
    return MakeSprite(std::move(name), texture, texture->Size());
}

}  // namespace

SpritePtr Sprite::Load(std::string_view path) {
    // Holds a shared pointer to each loaded sprite, so none is freed before the program ends.
    // `std::less<>` allows a lookup without building a string.
    static std::map<std::string, SpritePtr, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end()) found = loaded.emplace(path, ReadSprite(path)).first;
    return found->second;
}

SpritePtr Sprite::FromSvg(std::string name, std::string svg, Vec4 border) {
    const Vec2 size(SvgLength(svg, "width"), SvgLength(svg, "height"));
    if (size.x <= 0 || size.y <= 0) {
        LogError("The sprite \"{}\" has no width and height", name);
        return MakeSprite(std::move(name), Texture::White(), Vec2(1));
    }
    // Only the pixels grow, while `size` stays as written: 64 x 32 is drawn at 256 x 128, and 512
    // x 100 as it is.
    const glm::ivec2 pixels(glm::round(size * std::max(1.0f, kLeastSvgPixels / std::max(size.x, size.y))));
    auto draw = [text = std::move(svg), pixels] { return Bitmap::Decode(text, pixels); };
    return MakeSprite(std::move(name), std::make_shared<Texture>(pixels, std::move(draw)), size, border);
}

SpritePtr Sprite::Photo(std::string name, glm::ivec2 size, std::function<void(Scene&)> build) {
    auto take = [size, stage = std::move(build)] { return TakePhoto(size, stage); };
    return MakeSprite(std::move(name), std::make_shared<Texture>(size, std::move(take)), size);
}

}  // namespace dustup
