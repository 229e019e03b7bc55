#pragma once

#include <boost/describe/enum.hpp>

#include <string>

#include "engine/scene/Object.h"

namespace DUZ::DesignPattern {

enum class EPool { Permanent, Temporary, Projectile };
BOOST_DESCRIBE_ENUM(EPool, Permanent, Temporary, Projectile)

// Every rented instance carries one, which says where it goes back to.
class PoolObject final : public Component {
 public:
  Object& Transform() const { return GetObject(); }

  std::string id;
  EPool poolType = EPool::Permanent;

 private:
  friend class ObjectCollection;

  // Its place among its collection's rented instances, so that returning it needs no search.
  std::size_t _slot = 0;
};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::EPool;
using DUZ::DesignPattern::PoolObject;
}  // namespace Game
