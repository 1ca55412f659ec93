/*
 * Builds offscreen framebuffers and keeps track of which one drawing goes to. `Configure` makes
 * the attachments, and copying and reading open a `TargetScope` to bind their source. Open scopes
 * form a stack: `innermost` is its top and each scope remembers the one below, so they must close
 * in the reverse order of opening, and a target must outlive its scopes.
 */
#include "engine/graphics/render_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace dustup::gpu {
namespace {

constexpr int kSamples = 4;

const Target* innermost = nullptr;

// Attaches to whichever framebuffer is bound, so a `TargetScope` must be open. With `samples` at 0
// the storage is single-sampled.
void AttachRenderbuffer(const Handle& buffer, GLenum attachment, GLenum format, glm::ivec2 size,
                        int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void AttachTexture(const Handle& texture, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // This storage cannot be resized, which is why `Configure` releases the handles before a
    // change of size.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (attachment == GL_DEPTH_ATTACHMENT) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// OpenGL hands over the bottom row first. With 5 rows, 0 and 4 swap, then 1 and 3, and row 2
// stays.
void FlipRows(Bitmap& bitmap) {
    const int rowBytes = bitmap.size.x * bitmap.channels;
    for (int top = 0, bottom = bitmap.size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top) + rowBytes, bitmap.At(0, bottom));
    }
}

}  // namespace

void Target::Configure(glm::ivec2 newSize, Kind newKind) {
    // Storage with a zero side would be refused, so each side is at least 1: 0 x 720 becomes 1 x
    // 720.
    newSize = glm::max(newSize, 1);
    if (framebuffer.IsAlive() && newSize == size && newKind == kind) return;
    size = newSize;
    kind = newKind;
    for (Handle* handle : {&framebuffer, &texture, &samples, &depth}) handle->Release();

    const TargetScope scope(*this);
    switch (kind) {
        case Kind::Color: AttachTexture(texture, GL_COLOR_ATTACHMENT0, GL_RGBA8, size); break;
        case Kind::ColorAndDepth:
            AttachTexture(texture, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
            AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
            break;
        case Kind::Multisampled:
            AttachRenderbuffer(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
            AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
            break;
        case Kind::Shadow: AttachTexture(texture, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size); break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("The graphics driver refuses a {} x {} target", size.x, size.y);
    }
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glActiveTexture(GL_TEXTURE0);
}

void Target::CopyTo(const Target& other) const { Blit(other.framebuffer.Id()); }

void Target::CopyToWindow() const { Blit(0); }

// The scope binds this target for both reading and drawing, and only the drawing side is then
// pointed elsewhere. It also turns off the scissor test, which would otherwise clip the copy. The
// two rectangles must be equal when the source is multisampled.
void Target::Blit(unsigned destination) const {
    const TargetScope scope(*this);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    const TargetScope scope(*this);
    Bitmap bitmap = Bitmap::Blank(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    FlipRows(bitmap);
    return bitmap;
}

TargetScope::TargetScope(const Target& target)
    : outer(std::exchange(innermost, &target)), outerScissored(glIsEnabled(GL_SCISSOR_TEST)) {
    glDisable(GL_SCISSOR_TEST);
    BindInnermost();
}

TargetScope::~TargetScope() {
    innermost = outer;
    BindInnermost();
    // The scope never changes the scissor rectangle itself, only the test, so this is enough to
    // bring the outer clipping back.
    if (outerScissored) glEnable(GL_SCISSOR_TEST);
}

void TargetScope::BindInnermost() {
    glBindFramebuffer(GL_FRAMEBUFFER, innermost ? innermost->framebuffer.Id() : 0);
    // Back at the window, the viewport keeps the last target's size.
    if (innermost) glViewport(0, 0, innermost->size.x, innermost->size.y);
}

}  // namespace dustup::gpu
