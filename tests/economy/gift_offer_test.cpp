// Which gift pack is offered, and how the detail dialog shows its price and contents.
#include <gtest/gtest.h>

#include <functional>

#include "economy/shop_pages.hpp"
#include "race/pages/race_pages.hpp"
#include "support/shop_fixture.hpp"

namespace {

// Offers packs from lists, cursors and text keys, then follows the detail dialog through its price
// styles and purchases. An offer picks a pack that is not sold out, stores it in gift_id and opens
// shop_gift_info; when there is none, the dialog stays closed. The tests steer this through two
// pieces of shared state: m_gift_data, which marks bought packs, and the configuration given to
// SetZvCtrl, which holds the gift lists, the caption style and the touch mode. Both are set before
// the offer or the opening they are meant to affect.
class GiftOffers : public testing_support::ShopTest {
 protected:
  GiftOffers() : ShopTest("android_zevo") {}
  // The pack each of n successive offers opens the dialog on, 0 for none.
  std::vector<int> Offers(const std::function<void()>& offer, int n) {
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      // Cleared first, so that a dialog opened without choosing a pack shows up as 0 and not as
      // the previous offer.
      game().pages.shop.shop_gift_info.gift_id = 0;
      offer();
      const bool open = ui().IsOpen("shop_gift_info");
      shown.push_back(open ? game().pages.shop.shop_gift_info.gift_id : 0);
      // Left open, the dialog would make the next offer look successful even if it offered
      // nothing.
      if (open) ui().Close(*ui().LoadedPage("shop_gift_info"));
    }
    return shown;
  }
  // Marks the pack as bought without any payment. Packs count from 1 and the vector from 0, so
  // pack 3 is entry 2.
  void Buy(int gift) { game().playerdata.m_gift_data[static_cast<std::size_t>(gift - 1)] = 1; }
};

TEST_F(GiftOffers, TheCursorWalksTheListPassingSoldOutPacks) {
  struct Case {
    const char* gifts;
    std::vector<int> bought;  // once-only packs 3 and 5-12; 1, 2 and 4 may be bought again
    std::vector<int> offers;
  };
  // The first number of a list is its offer mode and the rest are packs in order. With pack 10
  // sold out, 1_1_4_6_10 gives 1, 4 and 6; the fourth call skips 10, runs off the end and offers
  // nothing, and the fifth starts again at 1. A sold-out pack in the middle costs no call: without
  // 6, the third call goes straight on to 10.
  const Case cases[] = {
      {"1_1_4_6_10", {}, {1, 4, 6, 10, 1, 4}},
      {"1_1_4_6_10", {6}, {1, 4, 10, 1}},
      // The last pack sold out: the call that passes the last position offers nothing.
      {"1_1_4_6_10", {10}, {1, 4, 6, 0, 1}},
      {"1_6_7_8", {6, 7, 8}, {0, 0}},
      {"1_1_2", {1, 2}, {1, 2, 1}},
      {"1_9", {}, {9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gifts);
    game().playerdata.m_gift_data.assign(12, 0);
    // Setting a configuration also restarts the cursor, even with the same text: the first case
    // stops after pack 4, yet the second begins at pack 1.
    game().SetZvCtrl(c.gifts, 5, 0, 0, 0);
    for (int gift : c.bought)
      Buy(gift);
    // The list is fetched again for each offer, so the position has to outlive the fetch; it is
    // not kept in this lambda.
    const auto offer = [this] { shop().ShopGiftInfo(state::GetZVGiftsList(game().ZvCtrl, 1)); };
    EXPECT_EQ(Offers(offer, static_cast<int>(c.offers.size())), c.offers);
  }
}

TEST_F(GiftOffers, ListsWithoutACursorKeysAndTheGatedChannel) {
  Buy(3);
  // Without a cursor the first pack that is not sold out, every time.
  EXPECT_EQ(Offers(
                [this] {
                  shop().ShopGiftInfo(std::vector<int>{3, 5, 6});
                },
                2),
            (std::vector<int>{5, 5}));
  EXPECT_EQ(Offers([this] { shop().ShopGiftInfo("gift_zhongji"); }, 1), (std::vector<int>{6}));
  EXPECT_EQ(Offers([this] { shop().ShopGiftInfo("gift_fuqi"); }, 1), (std::vector<int>{0}));
  EXPECT_EQ(Offers([this] { shop().ShopGiftInfo("no_such_pack"); }, 1), (std::vector<int>{0}));
  // Channel 10000000 offers nothing until the hub has seen 7 stars.
  game().SetChannelNum("10000000");
  EXPECT_EQ(Offers([this] { shop().ShopGiftInfo(std::vector<int>{1}); }, 1), (std::vector<int>{0}));
  // The same list gave nothing one line earlier, so this flag alone opens the gate.
  game().CTCC_EGAME_TEST = true;
  EXPECT_EQ(Offers([this] { shop().ShopGiftInfo(std::vector<int>{1}); }, 1), (std::vector<int>{1}));
}

TEST_F(GiftOffers, ThePriceStyleFollowsGetfont) {
  struct Case {
    int getfont;
    bool button_captions, side_captions, small_price, price_lines;
    const char* caption;  // nothing: the layout's own
  };
  // Values 1 to 4 move the captions beside the button and use the small price; 5 to 8 keep them on
  // the button with the same four texts, so 7 takes text 7 - 4 = 3. 0 and 9 look like the second
  // group but leave the layout's captions alone.
  const Case cases[] = {
      {0, true, false, false, true, nullptr},
      {1, false, true, true, false, "net_text_pop_1"},
      {2, false, true, true, false, "net_text_pop_2"},
      {3, false, true, true, false, "net_text_pop_3"},
      {4, false, true, true, false, "net_text_pop_4"},
      {5, true, false, false, true, "net_text_pop_1"},
      {6, true, false, false, true, "net_text_pop_2"},
      {7, true, false, false, true, "net_text_pop_3"},
      {8, true, false, false, true, "net_text_pop_4"},
      {9, true, false, false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("getfont " + std::to_string(c.getfont));
    game().SetZvCtrl(std::nullopt, c.getfont, 0, 0, 0);
    ui().OpenDialog("shop_gift_info");
    const std::string d = "shop_gift_info.";
    EXPECT_EQ(Shows(d + "btn_gift_sgi.btn_gift_sgi_cap1"), c.button_captions);
    EXPECT_EQ(Shows(d + "btn_gift_sgi.btn_gift_sgi_cap2"), c.button_captions);
    EXPECT_EQ(Shows(d + "gift_get_sb1"), c.side_captions);
    EXPECT_EQ(Shows(d + "gift_get_sb2"), c.side_captions);
    EXPECT_EQ(Shows(d + "gift_price_small"), c.small_price);
    EXPECT_EQ(Shows(d + "price_shop_info"), c.price_lines);
    EXPECT_EQ(Shows(d + "price_shop_info_real"), c.price_lines);
    if (c.caption != nullptr) {
      // The symbol is set on all four captions, the hidden ones too: style 2 hides those on the
      // button, yet they carry net_text_pop_2.
      for (const char* caption : {"btn_gift_sgi.btn_gift_sgi_cap1",
                                  "btn_gift_sgi.btn_gift_sgi_cap2", "gift_get_sb1", "gift_get_sb2"})
        EXPECT_EQ(Node(d + caption).symbol, c.caption) << caption;
    }
    ui().Close(*ui().LoadedPage("shop_gift_info"));
  }
}

TEST_F(GiftOffers, ACrystalPackIsPaidGrantedAndSavedOrOpensTheCrystalTab) {
  // Pack 4 costs 60 crystals: items and 1000 gold.
  game().playerdata.m_crystal = 70;
  Forget();
  shop().OfferPack(4);
  EXPECT_TRUE(Shows("shop_gift_info.btn_gift_sgi.btn_gift_sgi_crystal"));
  Tap("shop_gift_info.btn_gift_sgi");
  // 70 - 60 leaves 10, and the 1000 gold comes on top of the 150 the player starts with.
  EXPECT_EQ(game().playerdata.m_crystal, 10);
  EXPECT_EQ(game().playerdata.m_gold, 1150);
  EXPECT_FALSE(ui().IsOpen("shop_gift_info"));
  EXPECT_EQ(Recorded("Save").size(), 1u);
  // Pack 4 may be bought again, so it is still offered; but 10 crystals do not cover 60, so the
  // tap grants nothing and leads to the shop.
  shop().OfferPack(4);
  Tap("shop_gift_info.btn_gift_sgi");
  EXPECT_EQ(game().playerdata.m_gold, 1150);
  EXPECT_FALSE(ui().IsOpen("shop_gift_info"));
  EXPECT_TRUE(ui().IsOpen("shop"));
  EXPECT_EQ(shop().m_pageid, 1);
}

TEST_F(GiftOffers, ThePackPictureBuysOnlyInTouchMode) {
  for (int touch : {0, 1}) {
    game().SetZvCtrl(std::nullopt, 5, touch, 0, 0);
    Forget();
    shop().OfferPack(1);
    Tap("shop_gift_info.libao_info");
    // Pack 1 is product 8: packs follow the seven other products, so a pack's product number is
    // its own plus 7.
    EXPECT_EQ(Recorded("IAPBuy 8").size(), touch > 0 ? 1u : 0u) << touch;
    // A money-priced pack waits for its payment with the dialog open.
    EXPECT_TRUE(ui().IsOpen("shop_gift_info"));
    ui().Close(*ui().LoadedPage("shop_gift_info"));
  }
}

// Taking the newbie gift offers a pack from the row's end-menu list (3 5 6 7 1 2) when the
// result's gift list offers at all.
TEST_F(GiftOffers, TheNewbieGiftOffersAFollowUpPackWhenTheResultsListOffers) {
  struct Case {
    const char* what;
    const char* gifts;
    std::optional<int> result_list;
    std::vector<int> bought;
    int offered;  // 0 for none
  };
  // Lists count from 1, so result list 2 of "1_1 1_9 1_10" is "1_9". Only its mode matters here:
  // mode 1 lets an offer through, but the pack is 3, from the end-menu list, and not 9.
  const Case cases[] = {
      // First: a later configuration replaces lists, it never removes one.
      {"a list the shell left out", "1_1 1_9", 3, {}, 0},
      {"an offering list", "1_1 1_9 1_10", 2, {}, 3},
      {"pack 3 sold out", "1_1 1_9 1_10", 3, {3}, 5},
      {"offer mode 0", "1_1 0_9 1_10", 2, {}, 0},
      {"no list chosen", "1_1 1_9 1_10", std::nullopt, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game().playerdata.m_gift_data.assign(12, 0);
    for (int gift : c.bought)
      Buy(gift);
    game().SetZvCtrl(c.gifts, 5, 0, 0, 0);
    game().pages.race.winlose.m_gifts = c.result_list;
    game().pages.shop.shop_gift_info.gift_id = 0;
    const int gold = game().playerdata.m_gold;
    ui().OpenDialog("free_gift");
    Tap("free_gift.btn_gift_fg");
    EXPECT_FALSE(ui().IsOpen("free_gift"));
    // The gift itself is paid in each case, whether or not a pack follows.
    EXPECT_GT(game().playerdata.m_gold, gold);
    // Stops the test on a mismatch, because the lines below use the dialog's page and need it
    // loaded.
    ASSERT_EQ(ui().IsOpen("shop_gift_info"), c.offered != 0);
    if (c.offered == 0) continue;
    EXPECT_EQ(game().pages.shop.shop_gift_info.gift_id, c.offered);
    ui().Close(*ui().LoadedPage("shop_gift_info"));
  }
}

}  // namespace
