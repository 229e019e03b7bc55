/*
 * A token is live while its generation equals its slot's. With slot 3 at generation 5, cancelling
 * moves it to 6, and the next source to take the slot hands out 6.
 */
#include "engine/core/Cancellation.h"

CancellationSource::CancellationSource() : _token(CancellationToken::AlreadyCancelled()) { Renew(); }

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
  if (this == &other) return *this;
  Cancel();
  _token = std::exchange(other._token, CancellationToken::AlreadyCancelled());
  return *this;
}

void CancellationSource::Cancel() {
  // Without this check a second call would free the slot twice, and two sources would share it.
  if (IsCancelled()) return;
  ++CancellationToken::s_generations[_token._slot];
  CancellationToken::s_freeSlots.push_back(_token._slot);
}

CancellationToken CancellationSource::Renew() {
  Cancel();
  auto& generations = CancellationToken::s_generations;
  auto& freeSlots = CancellationToken::s_freeSlots;
  // While a new board is built beside the old one, every source takes a new slot.
  if (freeSlots.empty()) {
    _token = {static_cast<std::uint32_t>(generations.size()), 0};
    generations.push_back(0);
  } else {
    _token = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
  }
  return _token;
}
