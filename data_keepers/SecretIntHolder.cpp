/*
 * Gives the holder's destructor and the explicit instantiation of its listener list one home.
 */
#include "data_keepers/SecretIntHolder.h"

Common::DataKeepers::SecretIntHolder::~SecretIntHolder() = default;

template class Common::DataKeepers::Listeners<Common::DataKeepers::SecretIntHolder::Listener>;
