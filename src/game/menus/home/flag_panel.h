#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Image;
class ScrollView;
class Text;
class TextField;

/// The player's name and flag on the home screen, and the editor that opens out of them.
class FlagPanel : public Component {
public:
    static constexpr std::string_view PLAYER_NAME = "PLAYER_NAME";
    static constexpr std::string_view FLAG_NAME = "FLAG_NAME";
    static constexpr std::string_view kFlagFolder = "_Flags";
    static constexpr std::size_t kLongestName = 16;  ///< In characters.

    Ref<Image> flagImage;
    Ref<Text> playerNameText;
    Ref<TextField> nameField;
    Ref<GameObject> editButton;

    Ref<GameObject> editMode;  ///< All that shows only while editing.
    Ref<Image> BG;             ///< Covers the home screen meanwhile.
    Ref<Image> chosenFlagImage;
    Prefab flagPrefab;  ///< Has a `FlagButton`.
    Ref<ScrollView> flagWindow;

    Ref<GameObject> infoPanel;  ///< Moves between its two siblings below.
    Ref<GameObject> defaultPoisition;
    Ref<GameObject> endPosition;
    Ease type = Ease::OutCubic;

    bool isEditing = false;

    /// The saved name, made fit to show; "PLAYER" if there is none.
    static std::string StoredName();
    /// False for a name of nothing but spaces.
    static bool CheckNameValidation(std::string_view name);

    void OnCreate() override;

    void EditButtonClicked();
    void ConfirmButtonClicked();
    void ScrollClciked(bool isUp);
    void SetFlagImage(SpritePtr flag);

private:
    void MakeFlagButtons();
    void ShowName(const std::string& name);
    void SetEditing(bool editing);

    RefList<GameObject> objectsToHidden;
};

/// One flag to choose.
class FlagButton : public Component {
public:
    Ref<Image> picture;
    Ref<GameObject> chosenMark;

    void Clicked();
};

}  // namespace dustup
