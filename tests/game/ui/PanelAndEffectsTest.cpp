/*
 * Runs panels, slide and show effects, a pool and the text helper through their whole cycle and
 * checks the state at chosen moments. The fixture moves time in fixed steps of 1/70 s, so a check
 * placed after one frame sees a motion under way, and one placed after the full duration sees its
 * end. The current panel and the list of running movements are class-wide, so showing one panel
 * affects the one shown before it. The pool and helper tests use no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiGroup.h"
#include "game/core/UIManager.h"
#include "game/ui/Helper.h"
#include "game/ui/PanelController.h"
#include "game/ui/QuillGameTabButton.h"
#include "game/ui/ShowEffect.h"
#include "game/ui/SimplePool.h"
#include "game/ui/SlideEffect.h"
#include "tests/game/ui/UiFixture.h"

namespace quill {
namespace {

class PanelAndEffectsTest : public test::UiFixture {
  protected:
    void SetUp() override {
        BuildHub();
        ui = &world->CreateEntity("UIManager").AddComponent<UIManager>();
        canvas = &CanvasEntity();
    }

    static bool Sliding(PanelController& panel) {
        // An entry is identified by the object together with its member function, so two panels
        // sliding at once are told apart.
        return UIManager::UIMovementAction_.Contains(panel, &PanelController::Sliding);
    }
    /// Whether `node` lies wholly outside the screen.
    bool OffScreen(const engine::UiRect& node) {
        const engine::Rect rect = node.ScreenRect();
        // Overlaps with the full 540 x 960 screen must fail, so a node that still shows a strip at
        // the border does not count as off screen.
        return !rect.Overlaps(engine::Rect(0, 0, kScreen.x, kScreen.y));
    }

    UIManager* ui = nullptr;
    engine::Entity* canvas = nullptr;
};

TEST_F(PanelAndEffectsTest, APanelSlidesInTheMovementListOnlyAndTheMapTabHidesTheCurrentOne) {
    engine::UiRect& shopNode = ImageNode(Root(*canvas), "Shop", {0, 0}, {300, 400});
    engine::UiRect& mapNode = ImageNode(Root(*canvas), "Map", {0, 0}, {300, 400});
    auto& shop = canvas->AddComponent<PanelController>();
    shop.Bind(shopNode, SlideEffect::Edge::Right);
    auto& map = canvas->AddComponent<PanelController>();
    map.Bind(mapNode, SlideEffect::Edge::Bottom);
    // Binding alone switches the node off; the panel becomes visible through Show().
    EXPECT_FALSE(shopNode.ActiveSelf());

    shop.Show();
    EXPECT_EQ(PanelController::CurrentPanel(), &shop);
    EXPECT_TRUE(Sliding(shop));
    Frame();
    EXPECT_GT(shopNode.AnchoredPosition().x, 0) << "still on its way in from the right";
    // One frame has already passed, so a full slide time from here is enough to reach the end.
    Seconds(PanelController::kSlideSeconds);
    EXPECT_FALSE(Sliding(shop));
    EXPECT_EQ(shopNode.AnchoredPosition(), engine::Vec2(0, 0));

    // Showing another panel sends the first one out.
    map.Show();
    EXPECT_EQ(PanelController::CurrentPanel(), &map);
    // Both panels are in the movement list now: the map on its way in and the shop on its way out.
    EXPECT_TRUE(Sliding(shop));
    Seconds(PanelController::kSlideSeconds);
    // Finished slides take themselves off the list, the outgoing one as well as the incoming one.
    EXPECT_EQ(UIManager::UIMovementAction_.Count(), 0);
    EXPECT_FALSE(shopNode.ActiveSelf());
    EXPECT_TRUE(mapNode.ActiveSelf());

    // The map tab, wired through the UI manager, hides the current panel.
    engine::UiRect& tabNode = ImageNode(Root(*canvas), "MapTab", {0, -420}, {100, 80});
    // The tab spans y from -460 to -380 around the centre, inside the screen's lower edge at -480
    // and clear of the map panel, which ends at -200. The tap therefore lands on the tab and not
    // on the panel.
    QuillGameTabButton& tab = QuillGameTabButton::AddTo(*canvas, tabNode);
    PanelController::BindMapTab(*ui, tab);
    Tap(tabNode);
    EXPECT_FALSE(map.IsShown());
    // The current panel is cleared as soon as hiding begins, while the node is still sliding out.
    EXPECT_EQ(PanelController::CurrentPanel(), nullptr);
    Frames(3);
    EXPECT_LT(mapNode.AnchoredPosition().y, 0) << "on its way out downwards";
    Seconds(PanelController::kSlideSeconds);
    EXPECT_FALSE(mapNode.ActiveSelf());
    EXPECT_TRUE(OffScreen(mapNode));
    EXPECT_EQ(UIManager::UIMovementAction_.Count(), 0);
    EXPECT_TRUE(tab.IsFocused());
}

TEST_F(PanelAndEffectsTest, ThePanelsMapTabTakesItsStartUpFocusWhenTheManagerFirstRuns) {
    engine::Entity& hud = CanvasEntity("Hud");
    // The entity is switched off before the manager is added, which holds back the manager's first
    // run until SetActive(true) below. The tab can be bound in between.
    hud.SetActive(false);
    auto& manager = hud.AddComponent<UIManager>();
    engine::UiRect& tabNode = ImageNode(Root(hud), "MapTab", {0, 0});
    QuillGameTabButton& tab = QuillGameTabButton::AddTo(hud, tabNode);
    // The first manager of the world stays the instance; this one is a second and goes.
    EXPECT_NE(UIManager::Instance(), &manager);
    ui->GetEntity().Destroy();
    // The frame lets the destruction of the first manager take effect before the class state is
    // reset, so that the second manager can become the instance.
    Frame();
    UIManager::ResetClassState();
    PanelController::BindMapTab(manager, tab);
    hud.SetActive(true);
    EXPECT_EQ(UIManager::Instance(), &manager);
    // No frame passes after the activation, so the focus must be taken during SetActive(true)
    // itself.
    EXPECT_TRUE(tab.IsFocused());
}

TEST_F(PanelAndEffectsTest, SlideAndShowEffectsEndAtTheRestLookOrSwitchedOff) {
    engine::UiRect& edge = Root(*canvas).AddChild("TopEdge");
    edge.SetAnchors({0, 1}, {1, 1});
    // Anchored and pivoted at the top border, the strip rests at y = 0. With a height of 120 it is
    // completely above the screen once y reaches 120, which the slide-out check relies on.
    edge.SetPivot({0.5f, 1});
    edge.SetSizeDelta({0, 120});
    auto& slide = canvas->AddComponent<SlideEffect>();
    slide.Bind(edge, SlideEffect::Edge::Top);
    slide.SlideIn();
    Frame();
    EXPECT_GT(edge.AnchoredPosition().y, 0);
    Seconds(SlideEffect::kSlideSeconds);
    EXPECT_EQ(edge.AnchoredPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(slide.IsPlaying());
    bool out = false;
    slide.SlideOut([&out] { out = true; });
    // The extra 0.05 s leaves room for the frame in which the callback runs and the node is
    // switched off.
    Seconds(SlideEffect::kSlideSeconds + 0.05);
    EXPECT_TRUE(out);
    EXPECT_FALSE(edge.ActiveSelf());
    EXPECT_GE(edge.AnchoredPosition().y, 120);

    engine::UiRect& badge = ImageNode(Root(*canvas), "Badge", {0, 0});
    // A rest scale other than 1 shows that the effect returns to the scale found at Bind(), not to
    // a fixed 1.
    badge.SetLocalScale({2, 2});
    auto& show = canvas->AddComponent<ShowEffect>();
    show.Bind(badge);
    bool shown = false;
    show.Show([&shown] { shown = true; });
    Frame();
    EXPECT_LT(badge.LocalScale().x, 2);
    // The test puts no UiGroup on the badge; the effect's fade works through the one found here.
    EXPECT_LT(badge.Get<engine::UiGroup>()->Alpha(), 1);
    Seconds(ShowEffect::kShowSeconds);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(badge.Get<engine::UiGroup>()->Alpha(), 1);
    show.Hide();
    Seconds(ShowEffect::kHideSeconds + 0.05);
    EXPECT_FALSE(badge.ActiveSelf());

    // An effect whose component goes dies with it, leaving the node as it was.
    show.Show();
    Frame();
    // Taken mid-effect, so any later write to the node would change the scale and fail the
    // comparison.
    const engine::Vec2 scale = badge.LocalScale();
    world->Destroy(show);
    Seconds(0.3);
    EXPECT_EQ(badge.LocalScale(), scale);
}

TEST(SimplePoolTest, ItemsAreReusedNewestFirstAndAllCanBeGivenBack) {
    int made = 0;
    // The store owns the items while the pool works with plain pointers. Holding them by
    // unique_ptr keeps their addresses stable when the vector grows.
    std::vector<std::unique_ptr<int>> store;
    std::vector<int> shown;
    SimplePool<int> pool(
        [&] {
            store.push_back(std::make_unique<int>(made++));
            return store.back().get();
        },
        [&shown](int& item) { shown.push_back(item); }, [](int& item) { item += 100; });
    int& a = pool.Get();
    int& b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2u);
    EXPECT_TRUE(pool.Release(a));
    // A refused release must not run the release callback again; a second run would add another
    // 100 and break the values expected at the end.
    EXPECT_FALSE(pool.Release(a)) << "not handed out any more";
    EXPECT_EQ(&pool.Get(), &a) << "the waiting item comes back";
    pool.ReleaseAll();
    EXPECT_EQ(pool.CountActive(), 0u);
    EXPECT_EQ(pool.CountInactive(), 2u);
    // After its second Get, a is the most recently handed out item, so ReleaseAll gives back b
    // first and a last, and a is on top for the next Get.
    EXPECT_EQ(&pool.Get(), &a) << "released last, given first";
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(made, 2);
    // The get callback records the value at each hand-out: 0 and 1 when new, then a as 100 after
    // one release and as 200 after two. b was released once, hence 101.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 100, 200}));
    EXPECT_EQ(b, 101);
}

TEST(HelperTest, MoneyPricesAndSecondsInTheirShortForms) {
    // The cases pin the edges: 950 stays without a suffix, 1500 becomes 1.5a, 1250000 keeps one
    // decimal as 1.2b, whole values drop the decimal, and a price of zero reads as a word while a
    // currency of zero stays a digit.
    const std::pair<std::string, std::string> cases[] = {
        {Helper::CurrencyString(950), "950"},
        {Helper::CurrencyString(1500), "1.5a"},
        {Helper::CurrencyString(1250000), "1.2b"},
        {Helper::CurrencyString(0), "0"},
        {Helper::PriceString(0), "Free"},
        {Helper::PriceString(2000000), "2b"},
        {Helper::SecondsString(2.5f), "2.5s"},
        {Helper::SecondsString(3), "3s"},
        {Helper::SecondsString(0.1f), "0.1s"},
        {Helper::Colored("x", "#FDAF2F"), "<color=#FDAF2F>x</color>"},
        {Helper::SpriteIcon(2), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace quill
