/*
 * Stores handler factories in an array indexed by intent kind, which registrations fill during
 * static initialization and Find reads.
 */
#include "turn_engine/handlers/IntentHandlerTable.h"

#include <stdexcept>
#include <utility>

namespace Torvane::CoreGameLogic::CoreRules {

IntentHandlerTable& IntentHandlerTable::Registered() {
  // Built on first use, so registrations find it ready whatever order static initialization takes.
  static IntentHandlerTable table;
  return table;
}

void IntentHandlerTable::Set(CommonsEntity::Intents::IntentEnum kind, std::string name, Factory make) {
  const auto index = static_cast<std::size_t>(kind);
  // A negative kind would cast to a huge index, so this covers both ends: 31 fits, 32 throws.
  if (index >= Size) throw std::logic_error("intent kind out of the handler table: " + name);
  Entry& entry = entries_[index];
  // An empty Make marks a free slot.
  if (entry.Make) throw std::logic_error("two handlers for one intent kind: " + entry.Name + " and " + name);
  entry = Entry{std::move(name), std::move(make)};
}

const IntentHandlerTable::Entry* IntentHandlerTable::Find(CommonsEntity::Intents::IntentEnum kind) const {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= Size || !entries_[index].Make) return nullptr;
  return &entries_[index];
}

}  // namespace Torvane::CoreGameLogic::CoreRules
