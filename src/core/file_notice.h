// Tells the player in the window that one of their files could not be read, and what that means for the session. A
// player who plays in a window never sees the log, and would otherwise learn of a lost save only by its absence.
#pragma once

#include <string>
#include <string_view>

namespace korvanth::FileNotice {

/// Shows the dialog `ui/notice` above every screen until the player closes it. Only the first call for a file in a
/// run of the program shows anything, however often the file is read again.
void tellOnce(const std::string& file, std::string_view title, std::string_view message);

} // namespace korvanth::FileNotice
