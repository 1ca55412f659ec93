#include "playtest/gallery/gallery.h"

namespace dustup {
namespace {

void ShowHome(Gallery& gallery) { gallery.AddScreen("screen-home"); }

constexpr GalleryChapter kChapters[] = {
    {"home", ShowHome},
};

}  // namespace

std::span<const GalleryChapter> GalleryChapters() { return kChapters; }

}  // namespace dustup
