/*
 * Emits the vtable of IntHolder by defining its destructor; Holder<int> itself comes from
 * Holder.cpp.
 */
#include "data_keepers/IntHolder.h"

Common::DataKeepers::IntHolder::~IntHolder() = default;
