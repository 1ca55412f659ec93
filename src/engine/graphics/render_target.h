#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gpu.h"

namespace dustup::gpu {

/// Somewhere to draw other than the window.
class Target {
public:
    enum class Kind {
        Color,  ///< A texture.
        ColorAndDepth,
        Multisampled,  ///< Colour and depth; copy it to another target to read it.
        Shadow,        ///< A depth texture for a shadow sampler.
    };

    /// Does nothing if the target already is what is asked for.
    void Configure(glm::ivec2 newSize, Kind newKind);

    glm::ivec2 Size() const { return size; }
    void BindTexture(int unit) const;

    /// `other` must be the same size.
    void CopyTo(const Target& other) const;
    void CopyToWindow() const;
    Bitmap Read() const;

private:
    friend class TargetScope;

    void Blit(unsigned destination) const;

    glm::ivec2 size{0};
    Kind kind = Kind::Color;
    Handle framebuffer{Handle::Kind::Framebuffer};
    Handle texture{Handle::Kind::Texture};
    Handle samples{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
};

/// While it lives, drawing goes to the whole of a target. Scopes nest.
class TargetScope {
public:
    explicit TargetScope(const Target& target);
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    static void BindInnermost();

    const Target* outer;
    bool outerScissored;
};

}  // namespace dustup::gpu
