#pragma once

#include <string_view>

namespace dustup {

/// A class's name as its declaration spells it, without namespaces: "GameEvents".
template <class T>
constexpr std::string_view TypeName() {
    // The compiler writes "... [T = dustup::GameEvents]".
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of("];<"));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace dustup
