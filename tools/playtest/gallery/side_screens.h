#pragma once

namespace dustup {

class Gallery;

void ShowGiftBoxes(Gallery& gallery);
void ShowMissions(Gallery& gallery);
/// The room bare, its store, and the room furnished and being wrecked.
void ShowRoom(Gallery& gallery);
void ShowDecorations(Gallery& gallery);

}  // namespace dustup
