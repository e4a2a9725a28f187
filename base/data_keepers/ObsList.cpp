#include "data_keepers/ObsList.h"

// The lists that most records own, compiled once (see the end of ObsList.h).
template class Common::DataKeepers::ObsList<int>;
template class Common::DataKeepers::ObsList<Common::Guid>;
