#include "engine/ui/drawing/atlas.h"

#include <algorithm>

namespace dustup {
namespace {

constexpr int kLargestPacked = 384;
constexpr int kMostHalvings = 3;
/// Texels around each picture. With multisampling, a pixel on a quad's edge reads up to half a pixel outside
/// it, and in small text that is three texels.
constexpr int kFrame = 4;
constexpr float kSharpness = 1.25f;  ///< The fewest texels to a pixel; at one to one, filtering blurs.
/// A screen that needs more than the page holds must not refill it every frame.
constexpr int kPassesBetweenClears = 120;

int Halvings(int width, float shownPixels) {
    int halvings = 0;
    while (halvings < kMostHalvings && static_cast<float>(width >> (halvings + 1)) >= shownPixels) ++halvings;
    return halvings;
}

/// The mean of a square block, weighted by alpha so that unseen colours do not bleed in.
Vec4 Average(const Bitmap& source, glm::ivec2 corner, int side) {
    Vec4 sum(0);
    for (int y = corner.y; y < corner.y + side; ++y) {
        for (int x = corner.x; x < corner.x + side; ++x) {
            const std::uint8_t* pixel =
                source.At(std::min(x, source.size.x - 1), std::min(y, source.size.y - 1));
            sum += Vec4(pixel[0], pixel[1], pixel[2], 1) * static_cast<float>(pixel[3]);
        }
    }
    return {Vec3(sum) / std::max(sum.a, 1.0f), sum.a / static_cast<float>(side * side)};
}

/// `source` made smaller, inside a frame that repeats its own edge and keeps its neighbours out of reach.
Bitmap ShrinkAndFrame(const Bitmap& source, int halvings) {
    const int side = 1 << halvings;
    const glm::ivec2 size = glm::max(source.size / side, 1);
    Bitmap framed = Bitmap::Blank(size + 2 * kFrame);
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x) {
            const glm::ivec2 inside = glm::clamp(glm::ivec2(x, y) - kFrame, glm::ivec2(0), size - 1);
            const Vec4 color = Average(source, inside * side, side) + 0.5f;
            for (int i = 0; i < 4; ++i) framed.At(x, y)[i] = static_cast<std::uint8_t>(color[i]);
        }
    }
    return framed;
}

}  // namespace

void Atlas::BeginPass() {
    ++passesSinceClear;
    if (!page || (full && passesSinceClear >= kPassesBetweenClears)) Clear();
}

void Atlas::Clear() {
    if (!page)
        page = std::make_unique<Texture>(Bitmap::Blank(glm::ivec2(kSize)), TextureOptions{.mipmaps = false});
    entries.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    full = false;
    passesSinceClear = 0;

    const Vec2 spot = Find(Texture::White(), 1).uv.Center();
    white = {page.get(), {spot, spot}};
}

Atlas::Region Atlas::Find(const TexturePtr& texture, float pixels) {
    const int halvings = Halvings(texture->Size().x, pixels * kSharpness);
    const std::pair<const Texture*, int> key(texture.get(), halvings);
    if (const auto known = entries.find(key); known != entries.end()) return {page.get(), known->second.uv};

    if (!full && std::max(texture->Size().x, texture->Size().y) >> halvings <= kLargestPacked) {
        if (const std::optional<Rect> uv = Pack(ShrinkAndFrame(texture->Pixels(), halvings))) {
            entries.emplace(key, Entry{texture, *uv});
            return {page.get(), *uv};
        }
    }
    texture->Prepare();
    return {texture.get(), {{0, 1}, {1, 0}}};
}

std::optional<Rect> Atlas::Pack(const Bitmap& bitmap) {
    if (cursor.x + bitmap.size.x > kSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    full = cursor.y + bitmap.size.y > kSize;
    if (full) return std::nullopt;

    page->Write(cursor, bitmap);
    const Vec2 topLeft = Vec2(cursor + kFrame) / float{kSize};
    const Vec2 bottomRight = Vec2(cursor + bitmap.size - kFrame) / float{kSize};
    cursor.x += bitmap.size.x;
    shelfHeight = std::max(shelfHeight, bitmap.size.y);
    return Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace dustup
