#pragma once

#include <stdexcept>
#include <string>

namespace dustup {

/// Why the save could not be read or written.
class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool damaged, bool failedToStore = false)
        : std::runtime_error(reason), damaged(damaged), failedToStore(failedToStore) {}

    bool damaged;          ///< The contents are at fault, not the access to them.
    bool failedToStore;    ///< The system refused to store something, perhaps for want of room.
    bool refused = false;  ///< A rule of the file's own refused a value.
    bool locked = false;   ///< Another program holds the file, for now.
};

/// Another copy of the game has the save open. The game does not start.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dustup
