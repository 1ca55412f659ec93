#include "game/economy/catalogue/shop_item.h"

#include "engine/base/lists.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

constexpr float kSkinScale = 0.25f;
constexpr float kSkinDrop = -0.6f;
constexpr float kWeaponEnlargement = 1.5f;

constexpr float kFineOutline = 0.3f;
constexpr float kHeadPieceOutline = 6;

bool NameHas(const GameObject* object, std::string_view word) {
    return object && object->name.find(word) != std::string::npos;
}

std::optional<float> OutlineWidthOf(const GameObject& piece) {
    if (Contains(OutlineRemover::kFinePieces, piece.name)) return kFineOutline;
    if (NameHas(piece.Parent(), "Head") && !NameHas(&piece, "beard")) return kHeadPieceOutline;
    return std::nullopt;
}

}  // namespace

void ShopItem::OnCreate() {
    if (RemoveOutline) RemoveOutlineProperty();

    if (category == ShopCategory::Skin) {
        Owner().SetLocalScale(Vec3(kSkinScale));
        onUIoffset.y = kSkinDrop;
    } else if (category == ShopCategory::Accessory) {
        Owner().SetLocalScale(Owner().LocalScale() * kWeaponEnlargement);
    }
}

void ShopItem::Update() {
    if (targetButtonTransform)
        Owner().SetPosition(targetButtonTransform->WorldTransform().ToWorld(onUIoffset));
}

void ShopItem::RemoveOutlineProperty() {
    Owner().ForEachInChildren<MeshRenderer>([](MeshRenderer& renderer) {
        const std::optional<float> width = OutlineWidthOf(renderer.Owner());
        if (!width) return;
        PropertyBlock block;
        block.SetFloat("_OtlWidth", *width);
        renderer.block = block;
    });
}

}  // namespace dustup
