#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/resources.h"

namespace dustup {

/// Names the rivals on the leaderboard. Names may repeat.
class NameGenerator {
public:
    using Names = std::vector<std::string>;
    static constexpr std::string_view kResource = "Leaderboard/Names";

    const std::string& GetName() const { return EffectRandom().Pick(*names); }

private:
    std::shared_ptr<const Names> names = Resources::Get().Load<const Names>(kResource);
};

}  // namespace dustup
