/*
 * Stores a changed integer first, then calls the listeners, so GetValue inside one already answers
 * the new number.
 */
#include "data_keepers/SecretIntHolder.h"

namespace Common::DataKeepers {

SecretIntHolder::~SecretIntHolder() = default;

void SecretIntHolder::SetValue(int value) {
  Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(listeners_.Started(), kMutateInNotification);
  // Checked after the guard, so even an equal value fails from inside a notification.
  if (value == value_) return;
  const int old = value_;
  Updating = true;
  value_ = value;
  struct Reset {
    bool& Flag;
    // Runs on scope exit, so a throwing listener cannot leave Updating set.
    ~Reset() { Flag = false; }
  } reset{Updating};
  Listeners<Listener>::Pass pass(listeners_);
  for (int i = 0; i < pass.Count(); ++i) listeners_[i](*this, value, old);
}

}  // namespace Common::DataKeepers

template class Common::DataKeepers::Listeners<Common::DataKeepers::SecretIntHolder::Listener>;
