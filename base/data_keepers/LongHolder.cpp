/*
 * Emits the vtable of LongHolder with its destructor, instantiating the base virtuals that
 * Holder.cpp does not.
 */
#include "data_keepers/LongHolder.h"

Common::DataKeepers::LongHolder::~LongHolder() = default;
