#pragma once

namespace dustup {

/// Called first by each of the game's programs, before any file is written. A write past the limit on a
/// file's size then fails like one on a full disk, which the save reports and plays on from, rather than
/// ending the program.
void LetWritesPastTheSizeLimitFail();

}  // namespace dustup
