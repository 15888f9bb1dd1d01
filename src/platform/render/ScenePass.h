#pragma once

namespace vq {

struct Frame;

/// Paints everything that is showing, from the back to the front.
void DrawScene(Frame& frame);

}  // namespace vq
