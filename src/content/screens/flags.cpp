/*
 * Registers a sprite for each country listed in the data table and then the game's own flag, all
 * under the folder that FlagPanel names. Each country's texture gets a callback that decodes the
 * image and cuts away its margin.
 */
#include "content/screens/flags.h"

#include "engine/base/assets.h"
#include "engine/platform/data_table.h"
#include "engine/scene/resources.h"
#include "game/menus/home/flag_panel.h"

namespace dustup {
namespace {

constexpr std::string_view kOwnFlag = "dustup_flag";

// Where the cloth lies in a flag's file, inside an empty margin.
constexpr glm::ivec2 kClothCorner{28, 28};
constexpr glm::ivec2 kClothSize{264, 184};

Bitmap ReadCloth(std::string_view country) {
    Bitmap file = Bitmap::Decode(ReadAsset(fmt::format("flags/{}.png", country)));
    // A file smaller than 292 x 212, the corner plus the cloth, on either axis is returned whole,
    // since the copy below would read past its edge.
    if (glm::any(glm::lessThan(file.size, kClothCorner + kClothSize))) return file;

    Bitmap cloth = Bitmap::Blank(kClothSize);
    for (int y = 0; y < kClothSize.y; ++y) {
        std::copy_n(file.At(kClothCorner.x, kClothCorner.y + y), kClothSize.x * cloth.channels,
                    cloth.At(0, y));
    }
    return cloth;
}

void Install(const SpritePtr& flag) {
    Resources::Get().Add(fmt::format("{}/{}", FlagPanel::kFlagFolder, flag->name), flag);
}

}  // namespace

void InstallFlags() {
    for (const std::string& country : DataTable::Load("data/flags.toml").List<std::string>("countries")) {
        // The country is captured by copy, so the callback doesn't depend on the loop variable.
        const auto texture = std::make_shared<Texture>(kClothSize, [country] { return ReadCloth(country); });
        Install(std::make_shared<const Sprite>(Sprite{country, texture, kFlagSize}));
    }
    Install(kit::Icon(kOwnFlag));
}

Panel& AddFlag(kit::Under parent, const Place& place) {
    Panel& flag =
        kit::AddPanel(parent, "Flag", {.radius = 12, .outline = 5, .outlineColor = kit::kInk}, place);
    flag.sprite = kit::Icon(kOwnFlag);
    // Only the width sets the scale, 168 giving 2.1, so the place should keep the proportions of
    // kFlagSize.
    flag.nativeScale = place.size.x / kFlagSize.x;
    return flag;
}

}  // namespace dustup
