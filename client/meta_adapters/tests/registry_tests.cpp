// The adapters as the game's registry makes them: a class that lists injected fields must be
// registered for injection, or the registry leaves its fields null (the tests of each adapter
// set them by hand and would not notice).
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "app/DependencyInjection.h"
#include "app/TypeName.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/CratesAdapter.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/LocalPushManager.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/PlayerMessageAdapter.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "meta_adapters/RecentlyUnlockedStuffNotification.h"
#include "meta_adapters/ShopAdapter.h"

namespace Torvane::Core::Adapters {
namespace {

// The fold calls one lambda per adapter, in the order listed. EXPECT does not stop the test, so a
// single run reports every adapter that lacks registration.
template <class... A>
void ExpectRegisteredForInjection() {
  (
      [] {
        // This is checked while compiling: an adapter that no longer lists injected fields breaks
        // the build until it is taken off the list below.
        static_assert(Core::Detail::HasInjectFields<A>, "the class lists no injected fields");
        // The lookup goes by runtime type and may give null, so the pointer is tested before the
        // list is read. A registered but empty list fails too.
        const auto* fields = DependencyInjection::FieldsOf(std::type_index(typeid(A)));
        EXPECT_TRUE(fields != nullptr && !fields->empty()) << FullTypeName(typeid(A)) << " is not registered for injection";
      }(),
      ...);
}

// An adapter is checked only if it is named in this list, so a new one with injected fields has to
// be added here along with its header. The order of the names does not affect the result.
TEST(AdapterRegistry, EveryAdapterThatListsInjectedFieldsIsRegisteredForThem) {
  ExpectRegisteredForInjection<Profile, PresetsHolder, DeckAdapter, MetaTechnologiesAdapter, MetaBuildingsAdapter,
                               MetaGameAdapter, QuestsAdapter, ShopAdapter, LobbyPopupsQueue,
                               RecentlyUnlockedStuffNotification, RaidGameAdapter, LandGameAdapter,
                               Analytics::AnalyticsAdapter, LocalPushManager, JourneyAdapter,
                               JourneyLeaderboardsAdapter, FTUE, PurchaseAdapter, OffersAdapter,
                               AdsAdapter, CratesAdapter, PlayerMessageAdapter>();
}

}  // namespace
}  // namespace Torvane::Core::Adapters
