#pragma once

namespace dustup {

class Gallery;

void ShowGiftBoxes(Gallery& gallery);
void ShowMissions(Gallery& gallery);

}  // namespace dustup
