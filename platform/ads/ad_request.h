#pragma once
// What an ad load asks the network for.

namespace ads {

/// A request for one ad. The game sends plain requests (no test devices, keywords, targeting or
/// extras), so a request carries nothing and the simulated network serves every request alike.
/// Built only through its builder, as the game does: `AdRequest::Builder().Build()`.
/// A plain value: copy it freely, on any thread.
class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };

 private:
  AdRequest() = default;
};

}  // namespace ads
