#include <gmock/gmock.h>

#include "engine/platform/process.h"

int main(int argc, char** argv) {
    // As the game's programs do, so that the save meets a full file as it would in play.
    dustup::LetWritesPastTheSizeLimitFail();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
