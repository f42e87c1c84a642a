#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/KeyBuffer.h"
#include "platform/headless/HeadlessBackend.h"

namespace xuhopsi::fuzz {

// The headless backend handing over the fed keys one at a time, each once the key buffer
// is empty and the clock has moved on, so that no key is lost however long the program
// takes between looks.
// Once the feed is used up the program has `grace` seconds of virtual time left.
class FeedingBackend : public HeadlessBackend {
 public:
  explicit FeedingBackend(double grace) : grace_(grace) {}

  void feed(const KeyCode& code) { feed_.push_back(code); }
  std::size_t fedLeft() const { return feed_.size(); }

  void deliverKeys(KeyBuffer& keys) override {
    HeadlessBackend::deliverKeys(keys);
    if (keys.waiting() != 0) return;
    if (!feed_.empty()) {
      // Only after some time has passed, as keys come from a person: a loop that drains
      // the buffer then finds it empty instead of eating the whole feed.
      if (delivered_ && nowSeconds() <= lastDelivery_) return;
      keys.press(feed_.front());
      feed_.pop_front();
      delivered_ = true;
      lastDelivery_ = nowSeconds();
    } else if (!stopSet_) {
      stopSet_ = true;
      stopAt(nowSeconds() + grace_);
    }
  }

 private:
  double grace_;
  bool stopSet_ = false;
  bool delivered_ = false;
  double lastDelivery_ = 0;
  std::deque<KeyCode> feed_;
};

// Feeds each byte as a one-byte key code; a byte 0 takes the next byte as its scan code.
inline void feedKeys(FeedingBackend& backend, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == 0 && i + 1 < bytes.size()) {
      backend.feed(scanKey(static_cast<std::uint8_t>(bytes[++i])));
    } else {
      backend.feed(KeyCode(1, bytes[i]));
    }
  }
}

}  // namespace xuhopsi::fuzz
