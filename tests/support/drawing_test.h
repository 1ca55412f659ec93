#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace dustup {

/// An engine that can draw.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { UseOffscreenContext(); }

    static Bitmap Draw() {
        Renderer::Get().Draw();
        return Renderer::Get().ReadFrame();
    }

    /// The colour at a screen position, which counts from the bottom left.
    static Vec3 ColorAt(const Bitmap& picture, Vec2 point) {
        const std::uint8_t* pixel =
            picture.At(static_cast<int>(point.x), picture.size.y - 1 - static_cast<int>(point.y));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }
};

}  // namespace dustup
