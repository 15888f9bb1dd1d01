#pragma once

namespace vq {

/// A place for the handling of more than one profile, which the game has not needed: it holds and does nothing.
class ProfileManager {};

}  // namespace vq
