#pragma once

namespace vq {

/// The game's languages, by their place in the language popup: English, Vietnamese, Japanese, Portuguese, Spanish.
namespace languages {

/// Starts in the stored language, or else in the system's.
void Restore();
/// Stores a language and switches to it. A place outside the list is English.
void Choose(int entry);
/// The place of the language in use.
int Current();

}  // namespace languages

}  // namespace vq
