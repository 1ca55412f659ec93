/*
 * Keeps a picture in memory and copies it to a GL texture as late as possible. Pixels are made on
 * first need, and `Bind` uploads them whenever `uploaded` is false or the handle is no longer
 * alive, so the kept bitmap can refill a lost texture.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace dustup {
namespace {

void UploadToBoundTexture(Bitmap bitmap, const TextureOptions& options) {
    // `bitmap` is a copy, so the kept picture stays unmultiplied and a later upload does not apply
    // alpha twice.
    bitmap.MultiplyByAlpha();
    const bool mask = bitmap.channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, mask ? GL_R8 : GL_RGBA8, bitmap.size.x, bitmap.size.y, 0,
                 mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

}  // namespace

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.size), options(options), bitmap(std::move(bitmap)) {}

Texture::Texture(glm::ivec2 size, std::function<Bitmap()> make, TextureOptions options)
    : size(size), options(options), make(std::move(make)) {}

const TexturePtr& Texture::White() {
    static const auto white =
        std::make_shared<Texture>(Bitmap{.size = {1, 1}, .bytes = {255, 255, 255, 255}});
    return white;
}

const Bitmap& Texture::Pixels() const {
    if (make && bitmap.bytes.empty()) bitmap = make();
    return bitmap;
}

Bitmap& Texture::Edit() {
    Prepare();
    uploaded = false;
    return bitmap;
}

void Texture::Write(glm::ivec2 origin, Bitmap part) {
    Prepare();
    for (int y = 0; y < part.size.y; ++y) {
        std::copy_n(part.At(0, y), part.size.x * part.channels, bitmap.At(origin.x, origin.y + y));
    }
    // A stale texture needs no partial upload: the next `Bind` sends the whole bitmap, which
    // already holds the new part.
    if (!uploaded || !handle.IsAlive()) return;

    part.MultiplyByAlpha();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, part.size.x, part.size.y,
                    part.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, part.bytes.data());
}

void Texture::Bind(int unit) const {
    const bool stale = !uploaded || !handle.IsAlive();
    // Making the picture may itself draw and change bindings, so it has to come before the unit is
    // chosen and the texture bound.
    if (stale) Prepare();
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    if (stale) UploadToBoundTexture(bitmap, options);
    uploaded = true;
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace dustup
