#include "maker/construct/construct_tables.h"

#include <algorithm>
#include <utility>

namespace maker {
namespace {

// 8 MB of hopeless states.
constexpr std::size_t FailedSlots = std::size_t{1} << 20;
constexpr std::size_t FailedMask = FailedSlots - 1;

// The low bits of a LetterKey are sums of few letters' keys: the slot is
// taken from higher ones.
std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
  return static_cast<std::size_t>(key >> 24) & mask;
}

}  // namespace

FailedStates::FailedStates() : slots_(FailedSlots, 0) {}

bool FailedStates::Has(std::uint64_t key) const {
  key |= 1;
  for (std::size_t at = SlotOf(key, FailedMask); slots_[at] != 0; at = (at + 1) & FailedMask)
    if (slots_[at] == key) return true;
  return false;
}

void FailedStates::Add(std::uint64_t key) {
  if (4 * count_ >= 3 * FailedSlots) return;
  key |= 1;
  std::size_t at = SlotOf(key, FailedMask);
  for (; slots_[at] != 0; at = (at + 1) & FailedMask)
    if (slots_[at] == key) return;
  slots_[at] = key;
  ++count_;
}

namespace {

std::vector<int> AllOf(const std::vector<Candidate> &candidates) {
  std::vector<int> all(candidates.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return all;
}

}  // namespace

AnagramIndex::AnagramIndex(const std::vector<Candidate> &candidates)
    : AnagramIndex(candidates, AllOf(candidates)) {}

AnagramIndex::AnagramIndex(const std::vector<Candidate> &candidates,
                           const std::vector<int> &among) {
  std::vector<std::pair<std::uint64_t, int>> keyed;
  keyed.reserve(among.size());
  for (const int i : among) keyed.emplace_back(candidates[i].letterKey, i);
  std::sort(keyed.begin(), keyed.end());
  for (const auto &[key, index] : keyed) {
    if (runs_.empty() || runs_.back().key != key) {
      const int at = static_cast<int>(words_.size());
      runs_.push_back({key, at, at});
    }
    words_.push_back(index);
    ++runs_.back().last;
  }
  std::size_t size = 64;
  while (size < 2 * runs_.size()) size *= 2;
  mask_ = size - 1;
  slots_.assign(size, 0);
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    std::size_t at = SlotOf(runs_[i].key, mask_);
    while (slots_[at] != 0) at = (at + 1) & mask_;
    slots_[at] = static_cast<std::uint32_t>(i + 1);
  }
}

AnagramIndex::Words AnagramIndex::Find(std::uint64_t key) const {
  for (std::size_t at = SlotOf(key, mask_); slots_[at] != 0; at = (at + 1) & mask_) {
    const Run &run = runs_[slots_[at] - 1];
    if (run.key == key) return {words_.data() + run.first, words_.data() + run.last};
  }
  return {};
}

}  // namespace maker
