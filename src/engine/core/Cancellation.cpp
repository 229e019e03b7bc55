#include "engine/core/Cancellation.h"

CancellationSource::CancellationSource() : _token(CancellationToken::AlreadyCancelled()) { Renew(); }

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
  if (this == &other) return *this;
  Cancel();
  _token = std::exchange(other._token, CancellationToken::AlreadyCancelled());
  return *this;
}

void CancellationSource::Cancel() {
  if (IsCancelled()) return;
  ++CancellationToken::s_generations[_token._slot];
  CancellationToken::s_freeSlots.push_back(_token._slot);
}

CancellationToken CancellationSource::Renew() {
  Cancel();
  auto& generations = CancellationToken::s_generations;
  auto& freeSlots = CancellationToken::s_freeSlots;
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(0);
  }
  _token = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
  return _token;
}
