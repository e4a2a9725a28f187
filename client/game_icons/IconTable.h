/*
 * Holds the icon data as macro lists and declares nothing itself: each list is a run of calls to a
 * row macro that the including code supplies. One program can expand the same list several times
 * with different row macros, for instance once to declare fields and once to fill a table, and all
 * results keep the same rows in the same order. The row macro is looked up where a list is used,
 * not where this header is included, so it must be defined by then and can be undefined and
 * redefined between uses. Single-include protection therefore does not limit reuse.
 */
#pragma once
// The table of every icon the interface shows: its field in IconsHolder, its family (the
// background colour), its tier (the frame: 0 plain, 1 bronze, 2 silver, 3 gold, 4 violet), its
// symbol (a glyph of the colour emoji font, a glyph of the symbol font, or a drawn shape), a
// corner badge, and a background colour of its own (0: the family's). The icon program draws
// the atlas from it and IconsHolder names its sprites from it, so the two cannot drift apart.
//
// The lists are X-macro tables: define the macro, include this header's list, undefine it.
//   TORVANE_ICON(field, Family, tier, Kind, code, Badge, background)
//   TORVANE_UNIT_ICONS(field, UnitTypeEnum member, Kind, code)  -- the four icons of a unit
//   TORVANE_CLIMATE(field, background)                          -- the four tiles of a climate
//   TORVANE_TECH_ICON(TechnologyEnum member, Kind, code)        -- tree icons, by IconKey

// Kinds: E colour emoji (Noto Color Emoji), A symbol font (Font Awesome), S drawn shape (code is
// a Shape of the icon program: the tiles' shapes, and the pictures no glyph shows, such as the
// fighters with their own arms, the ships, the market stall or the chests). A glyph is taken only
// when it shows the thing itself (a fencer is no warrior, a convenience store no market).
// Badges: None, Raise (terraforming), Gather, Blocked (a red bar across), Plus.
// A reward box's two icons, closed and opened: `field` and `field`Open.
#define TORVANE_REWARD_BOX(field, tier, kind, closed, opened)        \
  TORVANE_ICON(field, Currency, tier, kind, closed, None, 0x3A2E22) \
  TORVANE_ICON(field##Open, Currency, tier, kind, opened, None, 0xC89B3C)
// The whole list is one logical line, so each row but the last ends in a backslash, and group
// titles must be block comments: a line comment would swallow every row after it. The code column
// is a number for kinds E and A but a bare shape name for S, so a row macro has to treat it by
// Kind. Reward boxes unfold into two rows: battleChest gives battleChest with Chest on 0x3A2E22
// and battleChestOpen with ChestOpen on 0xC89B3C. Where both codes are equal, as for
// tutorialChest, only the field name and the background differ.
#define TORVANE_ICON_LIST                                                                       \
  /* other tiles */                                                                             \
  TORVANE_ICON(water, Terrain, 0, S, Waves, None, 0x3F7FC6)                                     \
  TORVANE_ICON(deepWater, Terrain, 0, S, DeepWaves, None, 0x234C8C)                             \
  TORVANE_ICON(unknown, Terrain, 0, A, 0xF128, None, 0x3A3F4B)                                  \
  TORVANE_ICON(greatTree, Terrain, 0, E, 0x1F333, None, 0x4E8F3A)                               \
  TORVANE_ICON(reefs, Terrain, 0, E, 0x1FAB8, None, 0x2F8FA6)                                   \
  TORVANE_ICON(forest, Terrain, 0, E, 0x1F332, None, 0x5E9A45)                                  \
  TORVANE_ICON(hill, Terrain, 0, S, Mound, None, 0x8DAA4E)                                      \
  TORVANE_ICON(mountain, Terrain, 0, E, 0x26F0, None, 0x7D8590)                                 \
  /* resources */                                                                               \
  TORVANE_ICON(fruits, Resource, 0, E, 0x1F34E, None, 0)                                        \
  TORVANE_ICON(animals, Resource, 0, E, 0x1F98C, None, 0)                                       \
  TORVANE_ICON(fish, Resource, 0, E, 0x1F41F, None, 0)                                          \
  TORVANE_ICON(whale, Resource, 0, E, 0x1F40B, None, 0)                                         \
  TORVANE_ICON(crop, Resource, 0, E, 0x1F33E, None, 0)                                          \
  TORVANE_ICON(ruins, Resource, 0, S, Ruins, None, 0)                                           \
  TORVANE_ICON(spring, Resource, 0, E, 0x26F2, None, 0)                                         \
  /* buildings */                                                                               \
  TORVANE_ICON(farm, Building, 0, E, 0x1F33D, None, 0)                                          \
  TORVANE_ICON(windmill, Building, 0, S, Windmill, None, 0)                                     \
  TORVANE_ICON(orchard, Building, 0, E, 0x1F350, None, 0)                                       \
  TORVANE_ICON(cottage, Building, 0, E, 0x1F3E1, None, 0)                                       \
  TORVANE_ICON(market, Building, 0, S, Market, None, 0)                                         \
  TORVANE_ICON(pasture, Building, 0, E, 0x1F404, None, 0)                                       \
  TORVANE_ICON(port, Building, 0, E, 0x2693, None, 0)                                           \
  TORVANE_ICON(tradeHouse, Building, 0, E, 0x2696, None, 0)                                     \
  TORVANE_ICON(trawler, Building, 0, E, 0x1F3A3, None, 0)                                       \
  TORVANE_ICON(cabin, Building, 0, E, 0x1F6D6, None, 0)                                         \
  TORVANE_ICON(sawmill, Building, 0, E, 0x1FA9A, None, 0)                                       \
  TORVANE_ICON(palace, Building, 0, E, 0x1F3F0, None, 0)                                        \
  TORVANE_ICON(mine, Building, 0, E, 0x26CF, None, 0)                                           \
  TORVANE_ICON(forge, Building, 0, S, Anvil, None, 0)                                           \
  TORVANE_ICON(bank, Building, 0, E, 0x1F3E6, None, 0)                                          \
  TORVANE_ICON(fort, Building, 0, S, Fort, None, 0)                                             \
  TORVANE_ICON(waterTemple, Building, 0, E, 0x1F4A7, None, 0)                                   \
  TORVANE_ICON(earthTemple, Building, 0, E, 0x1F30B, None, 0)                                   \
  TORVANE_ICON(woodsTemple, Building, 0, E, 0x1F343, None, 0)                                   \
  TORVANE_ICON(armory, Building, 0, E, 0x1F6E1, None, 0)                                        \
  /* cities */                                                                                  \
  TORVANE_ICON(village, City, 0, E, 0x1F3D8, None, 0)                                           \
  TORVANE_ICON(city, City, 2, S, Town, None, 0)                                                 \
  /* actions */                                                                                 \
  TORVANE_ICON(Roads, Action, 0, E, 0x1F6E3, None, 0)                                           \
  TORVANE_ICON(DisassembleBuilding, Action, 0, E, 0x1F3DA, None, 0)                             \
  TORVANE_ICON(rest, Action, 0, E, 0x1F4A4, None, 0)                                            \
  TORVANE_ICON(pillage, Action, 0, E, 0x1F525, None, 0)                                         \
  TORVANE_ICON(destroyBuilding, Action, 0, E, 0x1F4A5, None, 0)                                 \
  TORVANE_ICON(TemporaryIcon, Action, 0, A, 0xF059, None, 0x5A5F6B)                             \
  /* terraforming */                                                                            \
  TORVANE_ICON(createReef, Terraform, 0, E, 0x1FAB8, Raise, 0)                                  \
  TORVANE_ICON(growForest, Terraform, 0, E, 0x1F331, Raise, 0)                                  \
  TORVANE_ICON(growGreatTree, Terraform, 0, E, 0x1F333, Raise, 0)                               \
  TORVANE_ICON(pumpSpring, Terraform, 0, E, 0x26F2, Raise, 0)                                   \
  TORVANE_ICON(raiseHill, Terraform, 0, S, Mound, Raise, 0)                                     \
  TORVANE_ICON(raiseMountain, Terraform, 0, E, 0x26F0, Raise, 0)                                \
  TORVANE_ICON(slashAndBurn, Terraform, 0, E, 0x1F525, Raise, 0)                                \
  /* gathering */                                                                               \
  TORVANE_ICON(harvestFruit, Gather, 0, E, 0x1F34E, Gather, 0)                                  \
  TORVANE_ICON(harvestFish, Gather, 0, E, 0x1F41F, Gather, 0)                                   \
  TORVANE_ICON(harvestAnimals, Gather, 0, E, 0x1F98C, Gather, 0)                                \
  TORVANE_ICON(harvestWhales, Gather, 0, E, 0x1F40B, Gather, 0)                                 \
  TORVANE_ICON(demolishHill, Gather, 0, S, Mound, Gather, 0)                                    \
  TORVANE_ICON(demolishMountain, Gather, 0, E, 0x26F0, Gather, 0)                               \
  TORVANE_ICON(demolishSpring, Gather, 0, E, 0x26F2, Gather, 0)                                 \
  TORVANE_ICON(chopForest, Gather, 0, E, 0x1F332, Gather, 0)                                    \
  TORVANE_ICON(chopGreatTree, Gather, 0, E, 0x1F333, Gather, 0)                                 \
  TORVANE_ICON(chopCrop, Gather, 0, E, 0x1F33E, Gather, 0)                                      \
  TORVANE_ICON(chopReef, Gather, 0, E, 0x1FAB8, Gather, 0)                                      \
  TORVANE_ICON(demolition, Gather, 0, E, 0x1FAA8, Gather, 0)                                    \
  TORVANE_ICON(chopping, Gather, 0, E, 0x1FA93, Gather, 0)                                      \
  /* tribes */                                                                                  \
  TORVANE_ICON(europeans, Tribe, 3, E, 0x269C, None, 0x2F4F9A)                                  \
  TORVANE_ICON(persians, Tribe, 3, E, 0x1F54C, None, 0x9A3B2F)                                  \
  TORVANE_ICON(japanese, Tribe, 3, E, 0x26E9, None, 0xB8434A)                                   \
  TORVANE_ICON(tribal, Tribe, 3, E, 0x1FAB6, None, 0x3E7A3A)                                    \
  /* currencies and rewards */                                                                  \
  TORVANE_ICON(scrolls, Currency, 0, E, 0x1F4DC, None, 0)                                       \
  TORVANE_ICON(starActive, Currency, 0, E, 0x2B50, None, 0)                                     \
  TORVANE_ICON(starInactive, Currency, 0, A, 0xF006, None, 0x5A5F6B)                            \
  TORVANE_ICON(golds, Currency, 0, E, 0x1FA99, None, 0)                                         \
  TORVANE_ICON(gems, Currency, 0, E, 0x1F48E, None, 0)                                          \
  TORVANE_ICON(exp, Currency, 0, E, 0x2728, None, 0)                                            \
  TORVANE_ICON(hammer, Currency, 0, E, 0x1F528, None, 0)                                        \
  TORVANE_ICON(fames, Currency, 0, E, 0x1F3C6, None, 0)                                         \
  TORVANE_ICON(battlePoints, Currency, 0, E, 0x1F396, None, 0)                                  \
  TORVANE_ICON(tribalCoins, Currency, 0, E, 0x1F41A, None, 0)                                   \
  TORVANE_ICON(eloRating, Currency, 0, E, 0x1F4C8, None, 0)                                     \
  TORVANE_ICON(comonUnitShard, Currency, 1, S, Shard, None, 0)                                  \
  TORVANE_ICON(comonChampionShard, Currency, 3, S, Shard, None, 0)                              \
  /* unit classes */                                                                            \
  TORVANE_ICON(soldier, UnitClass, 0, A, 0xF132, None, 0)                                       \
  TORVANE_ICON(assault, UnitClass, 0, A, 0xF0E7, None, 0)                                       \
  TORVANE_ICON(ranged, UnitClass, 0, A, 0xF05B, None, 0)                                        \
  TORVANE_ICON(support, UnitClass, 0, A, 0xF0FA, None, 0)                                       \
  TORVANE_ICON(tank, UnitClass, 0, A, 0xF286, None, 0)                                          \
  TORVANE_ICON(scout, UnitClass, 0, A, 0xF06E, None, 0)                                         \
  TORVANE_ICON(sedge, UnitClass, 0, A, 0xF1E2, None, 0)                                         \
  TORVANE_ICON(defend, UnitClass, 0, A, 0xF023, None, 0)                                        \
  TORVANE_ICON(naval, UnitClass, 0, A, 0xF13D, None, 0)                                         \
  /* match currencies */                                                                        \
  TORVANE_ICON(coin, Currency, 0, S, Coin, None, 0x2E5B4F)                                      \
  TORVANE_ICON(summonToken, Currency, 0, E, 0x1F52E, None, 0x2E5B4F)                            \
  /* the signs inside texts (health, food, unit slots) */                                       \
  TORVANE_ICON(health, Currency, 0, E, 0x2764, None, 0x5A2B3A)                                  \
  TORVANE_ICON(corn, Currency, 0, E, 0x1F33D, None, 0x5A4A2B)                                   \
  TORVANE_ICON(unitslot, Currency, 0, A, 0xF007, None, 0x3A3F4B)                                \
  TORVANE_ICON(unitslotFilled, Currency, 0, A, 0xF007, None, 0x3E8E4A)                          \
  /* block reasons */                                                                           \
  TORVANE_ICON(NoCoinsIcon, Block, 0, S, Coin, Blocked, 0)                                      \
  TORVANE_ICON(NoTokensIcon, Block, 0, E, 0x1F52E, Blocked, 0)                                  \
  TORVANE_ICON(CityPopulationLimitIcon, Block, 0, A, 0xF0C0, Blocked, 0)                        \
  TORVANE_ICON(BlockedByOtherUnitIcon, Block, 0, A, 0xF007, Blocked, 0)                         \
  TORVANE_ICON(haveNotTechnologyIcon, Block, 0, A, 0xF0EB, Blocked, 0)                          \
  TORVANE_ICON(limitPerCityIcon, Block, 0, A, 0xF1AD, Blocked, 0)                               \
  TORVANE_ICON(minCityLevelIcon, Block, 0, A, 0xF062, Blocked, 0)                               \
  TORVANE_ICON(blockedIcon, Block, 0, A, 0xF05E, None, 0)                                       \
  /* cards by tier */                                                                           \
  TORVANE_ICON(tierOneCard, Card, 1, S, Card, None, 0)                                          \
  TORVANE_ICON(tierTwoCard, Card, 2, S, Card, None, 0)                                          \
  TORVANE_ICON(tierThreeCard, Card, 3, S, Card, None, 0)                                        \
  TORVANE_ICON(tierFourCard, Card, 4, S, Card, None, 0)                                         \
  TORVANE_ICON(tierOneFrame, Card, 1, S, CardFrame, None, 0)                                    \
  TORVANE_ICON(tierTwoFrame, Card, 2, S, CardFrame, None, 0)                                    \
  TORVANE_ICON(tierThreeFrame, Card, 3, S, CardFrame, None, 0)                                  \
  TORVANE_ICON(tierFourFrame, Card, 4, S, CardFrame, None, 0)                                   \
  TORVANE_ICON(shardIcon, Card, 0, S, Shard, None, 0)                                           \
  TORVANE_ICON(tierOneShardCard, Card, 1, S, ShardCard, None, 0)                                \
  TORVANE_ICON(tierTwoShardCard, Card, 2, S, ShardCard, None, 0)                                \
  TORVANE_ICON(tierThreeShardCard, Card, 3, S, ShardCard, None, 0)                              \
  TORVANE_ICON(tierFourShardCard, Card, 4, S, ShardCard, None, 0)                               \
  /* deck cells */                                                                              \
  TORVANE_ICON(lightTypeDeckCellIcon, Deck, 0, A, 0xF1D8, None, 0)                              \
  TORVANE_ICON(heavyTypeDeckCellIcon, Deck, 0, A, 0xF1B2, None, 0)                              \
  TORVANE_ICON(rangedTypeDeckCellIcon, Deck, 0, A, 0xF140, None, 0)                             \
  TORVANE_ICON(siegeTypeDeckCellIcon, Deck, 0, A, 0xF0E3, None, 0)                              \
  TORVANE_ICON(freeTypeDeckCellIcon, Deck, 0, A, 0xF1CE, None, 0)                               \
  /* unit abilities */                                                                          \
  TORVANE_ICON(unitAbilityPirateAIcon, Ability, 0, E, 0x2620, None, 0)                          \
  TORVANE_ICON(unitAbilityPirateBIcon, Ability, 0, E, 0x1F3F4, None, 0)                         \
  TORVANE_ICON(unitAbilityBarrageIcon, Ability, 0, E, 0x1F327, None, 0)                         \
  TORVANE_ICON(unitAbilityRapidFireIcon, Ability, 0, E, 0x26A1, None, 0)                        \
  TORVANE_ICON(unitAbilityWildSwingIcon, Ability, 0, E, 0x1F32A, None, 0)                       \
  TORVANE_ICON(unitAbilityVolleyIcon, Ability, 0, E, 0x2604, None, 0)                           \
  TORVANE_ICON(unitAbilityThrustIcon, Ability, 0, A, 0xF061, None, 0)                           \
  TORVANE_ICON(unitAbilityChargeIcon, Ability, 0, E, 0x1F40E, None, 0)                          \
  TORVANE_ICON(unitAbilityFortifyIcon, Ability, 0, E, 0x1F9F1, None, 0)                         \
  TORVANE_ICON(unitAbilityDodgeIcon, Ability, 0, E, 0x1F4A8, None, 0)                           \
  TORVANE_ICON(unitAbilityExplosiveIcon, Ability, 0, E, 0x1F4A5, None, 0)                       \
  TORVANE_ICON(unitAbilityMoveOrFireIcon, Ability, 0, E, 0x1F3AF, None, 0)                      \
  TORVANE_ICON(unitAbilityStealCoinsPerKillIcon, Ability, 0, E, 0x1F4B8, None, 0)               \
  TORVANE_ICON(unitAbilityTeleportIcon, Ability, 0, E, 0x1F300, None, 0)                        \
  TORVANE_ICON(unitAbilitySiegeIcon, Ability, 0, E, 0x1FA9C, None, 0)                           \
  TORVANE_ICON(unitAbilityUrbanAssaultIcon, Ability, 0, E, 0x1F3D8, None, 0)                    \
  TORVANE_ICON(unitAbilityAvoidFriendlyFire, Ability, 0, E, 0x1F91D, None, 0)                   \
  /* unit modifiers */                                                                          \
  TORVANE_ICON(chargeModifierIcon, Modifier, 0, E, 0x1F40E, Plus, 0)                            \
  TORVANE_ICON(fortifyModifierIcon, Modifier, 0, E, 0x1F9F1, Plus, 0)                           \
  TORVANE_ICON(dodgeModifierIcon, Modifier, 0, E, 0x1F4A8, Plus, 0)                             \
  TORVANE_ICON(siegeModifierIcon, Modifier, 0, E, 0x1FA9C, Plus, 0)                             \
  TORVANE_ICON(urbanAssaultModifierIcon, Modifier, 0, E, 0x1F3D8, Plus, 0)                      \
  TORVANE_ICON(moveOrFireModifierIcon, Modifier, 0, E, 0x1F3AF, Plus, 0)                        \
  TORVANE_ICON(rapidFireModifierIcon, Modifier, 0, E, 0x26A1, Plus, 0)                          \
  TORVANE_ICON(barrageModifierIcon, Modifier, 0, E, 0x1F327, Plus, 0)                           \
  TORVANE_ICON(cityWallFortCoverModifierIcon, Modifier, 0, S, Fort, Plus, 0)                    \
  TORVANE_ICON(moveRangeReducedForestModifierIcon, Modifier, 0, E, 0x1F332, Blocked, 0)         \
  TORVANE_ICON(moveRangeReducedHillModifierIcon, Modifier, 0, S, Mound, Blocked, 0)             \
  TORVANE_ICON(roadsModifierIcon, Modifier, 0, E, 0x1F6E3, Plus, 0)                             \
  TORVANE_ICON(visionModifierIcon, Modifier, 0, E, 0x1F441, Plus, 0)                            \
  TORVANE_ICON(positiveModifierBack, Modifier, 0, S, Blank, None, 0x3E8E4A)                     \
  TORVANE_ICON(negativeModifierBack, Modifier, 0, S, Blank, None, 0xA53A3A)                     \
  /* world markers */                                                                           \
  TORVANE_ICON(explore, Marker, 0, A, 0xF14E, None, 0)                                          \
  TORVANE_ICON(capture, Marker, 0, A, 0xF024, None, 0)                                          \
  /* chests and crates: closed on a dark ground, opened on a bright one (TORVANE_REWARD_BOX) */ \
  TORVANE_REWARD_BOX(battleChest, 1, S, Chest, ChestOpen)                                       \
  TORVANE_REWARD_BOX(greatChest, 2, S, Chest, ChestOpen)                                        \
  TORVANE_REWARD_BOX(arcaneChest, 4, S, Chest, ChestOpen)                                       \
  TORVANE_REWARD_BOX(tutorialChest, 0, E, 0x1F381, 0x1F381)                                     \
  TORVANE_REWARD_BOX(superTrove, 1, S, Crate, CrateOpen)                                        \
  TORVANE_REWARD_BOX(megaTrove, 2, S, Crate, CrateOpen)                                         \
  TORVANE_REWARD_BOX(epicTrove, 4, S, Crate, CrateOpen)                                         \
  TORVANE_REWARD_BOX(legendaryTrove, 3, S, Crate, CrateOpen)                                    \
  TORVANE_REWARD_BOX(raidSack, 1, E, 0x1F4B0, 0x1F4B0)                                          \
  TORVANE_REWARD_BOX(raiderPack, 2, E, 0x1F392, 0x1F392)                                        \
  TORVANE_REWARD_BOX(rawPvpBattle, 1, E, 0x2694, 0x2694)

// The unit icon sets, in the order of IconsHolder's fields; the unit kind each stands for.
#define TORVANE_UNIT_ICONS_LIST                                   \
  TORVANE_UNIT_ICONS(adept, Adept, E, 0x1F9D9)                    \
  TORVANE_UNIT_ICONS(archer, Archer, E, 0x1F3F9)                  \
  TORVANE_UNIT_ICONS(assassin, Assassin, E, 0x1F5E1)              \
  TORVANE_UNIT_ICONS(axebiter, Axebiter, E, 0x1FA93)              \
  TORVANE_UNIT_ICONS(badfang, Badfang, E, 0x1F43A)                \
  TORVANE_UNIT_ICONS(barbarian, Barbarian, S, Barbarian)          \
  TORVANE_UNIT_ICONS(berserker, Berserker, E, 0x1F621)            \
  TORVANE_UNIT_ICONS(blackKnight, BlackKnight, S, Knight)         \
  TORVANE_UNIT_ICONS(caravan, Caravan, E, 0x1F42A)                \
  TORVANE_UNIT_ICONS(cesar, Cesar, E, 0x1F451)                    \
  TORVANE_UNIT_ICONS(corsair, Corsair, S, Corsair)                \
  TORVANE_UNIT_ICONS(deadeye, Deadeye, S, Deadeye)                \
  TORVANE_UNIT_ICONS(devy, Devy, E, 0x1F608)                      \
  TORVANE_UNIT_ICONS(dreadbeard, Dreadbeard, E, 0x1F9D4)          \
  TORVANE_UNIT_ICONS(exileKing, ExileKing, E, 0x1F934)            \
  TORVANE_UNIT_ICONS(goat, Goat, E, 0x1F410)                      \
  TORVANE_UNIT_ICONS(golem, Golem, E, 0x1F5FF)                    \
  TORVANE_UNIT_ICONS(greatsword, Greatsword, E, 0x2694)           \
  TORVANE_UNIT_ICONS(grenadier, Grenadier, E, 0x1F4A3)            \
  TORVANE_UNIT_ICONS(guard, Guard, E, 0x1F482)                    \
  TORVANE_UNIT_ICONS(hammerdude, Hammerdude, S, Hammerdude)       \
  TORVANE_UNIT_ICONS(hellion, Hellion, E, 0x1F525)                \
  TORVANE_UNIT_ICONS(jumpMage, JumpMage, E, 0x1FA84)              \
  TORVANE_UNIT_ICONS(mercenary, Mercenary, S, Mercenary)          \
  TORVANE_UNIT_ICONS(pyromaniac, Pyromaniac, E, 0x1F9E8)          \
  TORVANE_UNIT_ICONS(queenOfLife, QueenOfLife, E, 0x1F478)        \
  TORVANE_UNIT_ICONS(sentinel, Sentinel, S, Sentinel)             \
  TORVANE_UNIT_ICONS(peasant, Peasant, S, Peasant)                \
  TORVANE_UNIT_ICONS(sharpshooter, Sharpshooter, S, Sharpshooter) \
  TORVANE_UNIT_ICONS(soulSniper, SoulSniper, E, 0x1F47B)          \
  TORVANE_UNIT_ICONS(spearman, Spearman, S, Spearman)             \
  TORVANE_UNIT_ICONS(swordSaint, SwordSaint, E, 0x1F977)          \
  TORVANE_UNIT_ICONS(thief, Thief, S, Thief)                      \
  TORVANE_UNIT_ICONS(warpWalker, WarpWalker, E, 0x1F30C)          \
  TORVANE_UNIT_ICONS(warrior, Warrior, S, Warrior)                \
  TORVANE_UNIT_ICONS(boat, Boat, E, 0x26F5)                       \
  TORVANE_UNIT_ICONS(arrowShip, ArrowShip, S, ArrowShip)          \
  TORVANE_UNIT_ICONS(bombard, Bombard, S, Bombard)                \
  TORVANE_UNIT_ICONS(juggernaut, Juggernaut, S, Juggernaut)       \
  TORVANE_UNIT_ICONS(hellfiend, Hellfiend, E, 0x1F479)            \
  TORVANE_UNIT_ICONS(catapult, Catapult, S, Catapult)

// A row carries just a name and a background, with no kind, code, tier or badge, so whatever sets
// the four tiles of a climate apart has to come from the macro that expands the list. Five rows
// thus stand for twenty tiles, and adding a climate here adds four at once in each place that
// expands it. There is no family column to fall back on, so each row states its own colour. As in
// the other lists, a new last row needs a backslash on the row before it.
#define TORVANE_CLIMATE_LIST                \
  TORVANE_CLIMATE(grasslands, 0x6DAF45)     \
  TORVANE_CLIMATE(rocky, 0x9C8F7A)          \
  TORVANE_CLIMATE(desert, 0xD9B55A)         \
  TORVANE_CLIMATE(winter, 0xC9DCEB)         \
  TORVANE_CLIMATE(tundra, 0x8FA39A)

// The technology tree's icons, drawn under the name of their IconKey ("IconTech" + the
// technology's name, as the meta settings give it).
#define TORVANE_TECH_ICON_LIST                     \
  TORVANE_TECH_ICON(Default, A, 0xF0EB)            \
  TORVANE_TECH_ICON(Fishing, E, 0x1F3A3)           \
  TORVANE_TECH_ICON(Sailing, E, 0x26F5)            \
  TORVANE_TECH_ICON(Juggernaut, S, Juggernaut)     \
  TORVANE_TECH_ICON(Trawlers, E, 0x1F41F)          \
  TORVANE_TECH_ICON(TradeHouses, E, 0x2696)        \
  TORVANE_TECH_ICON(Bombard, S, Bombard)           \
  TORVANE_TECH_ICON(WaterMastery, E, 0x1F4A7)      \
  TORVANE_TECH_ICON(Foraging, E, 0x1F344)          \
  TORVANE_TECH_ICON(Farms, E, 0x1F33D)             \
  TORVANE_TECH_ICON(Berserker, E, 0x1F621)         \
  TORVANE_TECH_ICON(Orchards, E, 0x1F350)          \
  TORVANE_TECH_ICON(Windmills, S, Windmill)        \
  TORVANE_TECH_ICON(Golem, E, 0x1F5FF)             \
  TORVANE_TECH_ICON(Palaces, E, 0x1F3F0)           \
  TORVANE_TECH_ICON(Hunting, E, 0x1F98C)           \
  TORVANE_TECH_ICON(Cottages, E, 0x1F3E1)          \
  TORVANE_TECH_ICON(Guard, E, 0x1F482)             \
  TORVANE_TECH_ICON(Pastures, E, 0x1F404)          \
  TORVANE_TECH_ICON(Markets, S, Market)            \
  TORVANE_TECH_ICON(Pyromaniac, E, 0x1F9E8)        \
  TORVANE_TECH_ICON(Banks, E, 0x1F3E6)             \
  TORVANE_TECH_ICON(Warrior, S, Warrior)           \
  TORVANE_TECH_ICON(Demolition, E, 0x1FAA8)        \
  TORVANE_TECH_ICON(Grenadier, E, 0x1F4A3)         \
  TORVANE_TECH_ICON(Mines, E, 0x26CF)              \
  TORVANE_TECH_ICON(Sharpshooter, S, Sharpshooter) \
  TORVANE_TECH_ICON(Forges, S, Anvil)              \
  TORVANE_TECH_ICON(EarthMastery, E, 0x1F30B)      \
  TORVANE_TECH_ICON(Archer, E, 0x1F3F9)            \
  TORVANE_TECH_ICON(Chopping, E, 0x1FA93)          \
  TORVANE_TECH_ICON(Shadowboxer, E, 0x1F94A)       \
  TORVANE_TECH_ICON(Cabins, E, 0x1F6D6)            \
  TORVANE_TECH_ICON(JumpMage, E, 0x1FA84)          \
  TORVANE_TECH_ICON(Sawmills, E, 0x1FA9A)          \
  TORVANE_TECH_ICON(WoodsMastery, E, 0x1F343)      \
  TORVANE_TECH_ICON(Adept, E, 0x1F9D9)             \
  TORVANE_TECH_ICON(Roads, E, 0x1F6E3)             \
  TORVANE_TECH_ICON(Thief, S, Thief)               \
  TORVANE_TECH_ICON(Assassin, E, 0x1F5E1)          \
  TORVANE_TECH_ICON(Caravan, E, 0x1F42A)           \
  TORVANE_TECH_ICON(Forts, S, Fort)                \
  TORVANE_TECH_ICON(WarpWalker, E, 0x1F30C)        \
  TORVANE_TECH_ICON(Armories, E, 0x1F6E1)

// The pictures rich text shows inline (<sprite name="coin">), under the names the texts use:
// drawn bare (no tile behind them, they sit in a line of text) and written at the root of the
// texture folder, where the text renderer looks inline pictures up by name.
//   TORVANE_INLINE_SPRITE(name, Kind, code)
#define TORVANE_INLINE_SPRITE_LIST               \
  TORVANE_INLINE_SPRITE(coin, S, Coin)           \
  TORVANE_INLINE_SPRITE(gems, E, 0x1F48E)        \
  TORVANE_INLINE_SPRITE(gold_bars, E, 0x1F4B0)   \
  TORVANE_INLINE_SPRITE(hammers, E, 0x1F528)     \
  TORVANE_INLINE_SPRITE(health, E, 0x2764)       \
  TORVANE_INLINE_SPRITE(star, E, 0x2B50)         \
  TORVANE_INLINE_SPRITE(summon, E, 0x1F52E)      \
  TORVANE_INLINE_SPRITE(corn, E, 0x1F33D)        \
  TORVANE_INLINE_SPRITE(unitslot, A, 0xF2C0)     \
  TORVANE_INLINE_SPRITE(unitslot_filled, A, 0xF007)
