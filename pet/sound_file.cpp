/*
 * Builds the sound file's path in the current directory and the message shown when the file can't
 * be opened.
 */
#include "sound_file.h"

#include "path_rules.h"

namespace sound {

FileCheck SoundFileIn(const std::optional<std::string>& directory)
{
    // With no directory, the bare file name is used and no open is attempted.
    if (!directory)
        return {kFileName, false};
    // A directory of kMaxPath characters or more is still joined so that the message names it in
    // full, but mustOpen is false.
    const bool fits = directory->size() < paths::kMaxPath;
    return {paths::Join(*directory, kFileName), fits};
}

std::string MissingFileMessage(const std::string& path)
{
    return std::string("\nFile containing barking sound is missing:\n") + path +
           "\n\nThis file could be downloaded from " + kMakerWebHost + " website" +
           "\nYou could use any other sound file, but the name has to be the same.";
}

}  // namespace sound
