// Where the toy looks for its sound, and what it says when it isn't there.
#pragma once

#include <optional>
#include <string>

namespace sound {

constexpr char kFileName[] = "barking.wav";

// The host named in the missing-file message.
constexpr char kMakerWebHost[] = "www.rufkin.example";

struct FileCheck {
    std::string path;  // what the message names
    bool mustOpen;     // false: report missing without trying to open it
};

// The sound file in the current directory. `directory` is empty when it
// couldn't be read; a directory that doesn't fit the program's path buffer
// (MAX_PATH) counts as missing too, named in full.
FileCheck SoundFileIn(const std::optional<std::string>& directory);

std::string MissingFileMessage(const std::string& path);

}  // namespace sound
