#pragma once

namespace vq {

class BaseDialog;

/// Draws one of the sale offers, and opens its popup.
BaseDialog* ShowRandomSale();

}  // namespace vq
