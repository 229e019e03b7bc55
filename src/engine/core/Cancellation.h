#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

// Ends a task whose reason to go on has gone. It is no failure, and is never logged.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was cancelled."; }
};

// Tells whether something is still wanted. It is two integers, free to copy, and safe to keep for ever.
// A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken AlreadyCancelled() { return {0, 1}; }

  bool IsCancelled() const { return s_generations[_slot] != _generation; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }
  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;

  CancellationToken(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

  // Cancelling moves a slot on to its next generation, which leaves every token of the old one behind.
  static inline std::vector<std::uint32_t> s_generations{0};
  static inline std::vector<std::uint32_t> s_freeSlots;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// Hands out tokens and cancels them, at the latest when it dies or is assigned to.
class CancellationSource {
 public:
  CancellationSource();
  // One that starts out cancelled, and takes no slot until it is renewed.
  static CancellationSource AlreadyCancelled() {
    return CancellationSource(CancellationToken::AlreadyCancelled());
  }
  CancellationSource(CancellationSource&& other) noexcept
      : _token(std::exchange(other._token, CancellationToken::AlreadyCancelled())) {}
  CancellationSource& operator=(CancellationSource&& other) noexcept;
  ~CancellationSource() { Cancel(); }

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel();
  // Cancels the tokens handed out so far and gives a fresh one.
  CancellationToken Renew();

 private:
  explicit CancellationSource(CancellationToken token) : _token(token) {}

  CancellationToken _token;
};

// Keeps a listener subscribed until it dies or is cancelled.
using Subscription = CancellationSource;
