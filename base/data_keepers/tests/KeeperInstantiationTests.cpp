// Every member of the keepers instantiated for the element kinds the model uses, so that a
// member that does not compile for one of them fails here rather than in a later record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"

namespace Common::DataKeepers {

struct Rec {
  int X = 0;
};

template class ObsList<bool>;
template class ObsList<int>;
template class ObsList<std::string>;
template class ObsList<Common::Guid>;
template class ObsList<std::shared_ptr<Rec>>;
template class ObsDictionary<Common::Guid, std::shared_ptr<Rec>>;
template class ObsDictionary<std::string, int>;
template class Holder<std::optional<std::string>>;
template class Holder<std::shared_ptr<Rec>>;
template class Holder<Common::Guid>;

namespace {

TEST(KeeperInstantiation, BoolListAndRecordElements) {
  ObsList<bool> flags;
  flags.Add(true);
  flags.Add(false);
  EXPECT_TRUE(flags[0]);
  EXPECT_FALSE(flags.GetSafe(5));

  ObsList<std::shared_ptr<Rec>> recs;
  auto a = std::make_shared<Rec>();
  recs.Add(a);
  recs.Add(std::make_shared<Rec>());
  EXPECT_EQ(recs.IndexOf(a), 0);
  EXPECT_EQ(recs.IndexOf(std::make_shared<Rec>()), -1);  // references compare by identity
  EXPECT_EQ(recs.FindPrev(a), nullptr);

  ObsDictionary<Common::Guid, std::shared_ptr<Rec>> byId;
  Common::Guid id = Common::Guid::NewGuid();
  byId.Add(id, a);
  EXPECT_EQ(byId[id], a);
}

}  // namespace
}  // namespace Common::DataKeepers
