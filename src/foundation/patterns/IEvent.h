#pragma once

namespace DUZ::DesignPattern {

// Marks a record as an event of the bus.
struct IEvent {};

}  // namespace DUZ::DesignPattern

namespace Game {
using DUZ::DesignPattern::IEvent;
}
