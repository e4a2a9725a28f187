/*
 * Gives the flag holder's destructor its single out-of-line definition.
 */
#include "data_keepers/BoolHolder.h"

Common::DataKeepers::BoolHolder::~BoolHolder() = default;
