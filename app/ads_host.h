#pragma once
// Hosts the simulated ads SDK in a run: a fresh SDK per run, installed as the process's, its
// clock ticked with the loop, its cover pausing the application, its state in the dump, its
// events in the trace, and the script's `ads` words.

#include <memory>

#include "platform/ads/sdk.h"

namespace app {

class Runner;

class AdsHost {
 public:
  explicit AdsHost(Runner& runner);
  ~AdsHost();
  AdsHost(const AdsHost&) = delete;
  AdsHost& operator=(const AdsHost&) = delete;

  ads::Sdk& sdk() { return *sdk_; }

 private:
  std::unique_ptr<ads::Sdk> sdk_;
};

}  // namespace app
