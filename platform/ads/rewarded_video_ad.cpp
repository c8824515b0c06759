/*
 * Passes the rewarded video's calls to the core, which keeps its record and the handler list. The
 * core owns this object, so the pointer back is weak to avoid an ownership cycle.
 */
#include "platform/ads/rewarded_video_ad.h"

#include <stdexcept>
#include <utility>

#include "platform/ads/sdk_core.h"

namespace ads {

RewardedVideoAd::RewardedVideoAd(std::weak_ptr<detail::Core> core,
                                 std::shared_ptr<detail::AdRecord> record)
    : core_(std::move(core)), record_(std::move(record)) {}

void RewardedVideoAd::Load(const AdRequest& /*request*/, std::string_view unit_id) {
  if (unit_id.empty()) throw std::invalid_argument("ads: a rewarded video load needs a unit id");
  if (auto core = core_.lock()) core->LoadRewarded(*record_, unit_id);
}

void RewardedVideoAd::Show() {
  if (auto core = core_.lock()) core->ShowFullScreen(*record_);
}

void RewardedVideoAd::AddRewardHandler(RewardHandler handler) {
  // Refused here, where the caller can see it, rather than at some later reward report.
  if (!handler) throw std::invalid_argument("ads: a reward handler must not be empty");
  if (auto core = core_.lock()) core->AddRewardHandler(std::move(handler));
}

}  // namespace ads
