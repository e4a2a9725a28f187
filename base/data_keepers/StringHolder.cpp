/*
 * Defines the destructor, defaulted because the class adds no data members.
 */
#include "data_keepers/StringHolder.h"

Common::DataKeepers::StringHolder::~StringHolder() = default;
