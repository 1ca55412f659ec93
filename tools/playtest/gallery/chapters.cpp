#include "playtest/gallery/gallery.h"
#include "playtest/gallery/skin_sheets.h"

namespace dustup {
namespace {

void ShowHome(Gallery& gallery) { gallery.AddScreen("screen-home"); }

constexpr GalleryChapter kChapters[] = {
    {"home", ShowHome},
    {"skins", ShowSkins},
};

}  // namespace

std::span<const GalleryChapter> GalleryChapters() { return kChapters; }

}  // namespace dustup
