#pragma once
// Every file the game reads or writes goes through here: a read takes the
// whole file without ever blocking, and a replacement leaves either the old
// bytes or the new ones, never a part.

#include "FileResult.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// The regular file at `path`, of at most `maxSize` bytes, whole in Bytes().
// A pipe or a device in its place fails at once ("it is not a regular file")
// rather than stalling the game; no file is ENOENT (ENOTDIR when a folder on
// the way is a file), a folder EISDIR, a larger file EFBIG.
TFileResult ReadWholeFile(const std::string& path, std::size_t maxSize);

// Whether the folders up to a replaced file are made (private to the user) or must be there.
enum class TFolders { Make, MustExist };

// Replaces the file at `path` whole: a temporary file of its own in the same
// folder, written, flushed to disk, renamed over the old one and the folder
// flushed. A link is followed, a file's permissions are kept, and anything
// but a regular file is never replaced.
TFileResult ReplaceFile(const std::string& path, std::string_view bytes, TFolders folders = TFolders::Make);

// Renames `path` to `<path>.damaged-<UTC time>` (a number added while that
// name is taken) so its bytes stay for the player; `newPath` is the name it
// was given or would have had.
TFileResult SetFileAside(const std::string& path, std::string& newPath);

// Removes the file; a file that is not there is no failure.
TFileResult RemoveFile(const std::string& path);

} // namespace tarnwick
