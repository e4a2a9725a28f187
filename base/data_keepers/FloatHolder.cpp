/*
 * Gives the float holder's destructor its single out-of-line definition.
 */
#include "data_keepers/FloatHolder.h"

Common::DataKeepers::FloatHolder::~FloatHolder() = default;
