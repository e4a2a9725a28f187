// The adapters as the game's registry makes them: a class that lists injected fields must be
// registered for injection, or the registry leaves its fields null (the tests of each adapter
// set them by hand and would not notice).
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "app/DependencyInjection.h"
#include "app/TypeName.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/CratesAdapter.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/PlayerMessageAdapter.h"
#include "meta_adapters/QuestsAdapter.h"

namespace Torvane::Core::Adapters {
namespace {

template <class... A>
void ExpectRegisteredForInjection() {
  (
      [] {
        static_assert(Core::Detail::HasInjectFields<A>, "the class lists no injected fields");
        const auto* fields = DependencyInjection::FieldsOf(std::type_index(typeid(A)));
        EXPECT_TRUE(fields != nullptr && !fields->empty()) << FullTypeName(typeid(A)) << " is not registered for injection";
      }(),
      ...);
}

TEST(AdapterRegistry, EveryAdapterThatListsInjectedFieldsIsRegisteredForThem) {
  ExpectRegisteredForInjection<Profile, PresetsHolder, DeckAdapter, MetaTechnologiesAdapter, MetaBuildingsAdapter,
                               MetaGameAdapter, QuestsAdapter, AdsAdapter, CratesAdapter, PlayerMessageAdapter>();
}

}  // namespace
}  // namespace Torvane::Core::Adapters
