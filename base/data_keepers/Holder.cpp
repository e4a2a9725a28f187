#include "data_keepers/Holder.h"

// The holders that most records own, compiled once (see the end of Holder.h).
template class Common::DataKeepers::Holder<int>;
template class Common::DataKeepers::Holder<bool>;
template class Common::DataKeepers::Holder<float>;
template class Common::DataKeepers::Holder<std::optional<std::string>>;
