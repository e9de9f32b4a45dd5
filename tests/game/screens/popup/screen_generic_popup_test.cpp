// The generic popup over the current screen, pressed through injected touches in the real frame
// loop.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/screens/ColorOverlayUI.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Opens the generic popup with a chosen list of button text ids, presses one of its buttons and
// checks which index comes back and that the popup closes. Open fills the initialise data and
// hooks its callback to a list in the fixture, so each test reads the outcome from that list after
// Press. The tests cover no action buttons, three in a row, and a popup with no callback at all.
class ScreenGenericPopupTest : public testing::MetaScreenFixture {
protected:
    // A null from the base Open passes through the cast unchanged, so each test asserts the result
    // before using it. With withCallback false the callback stays unset and nothing can reach
    // reported.
    ScreenGenericPopup* Open(std::vector<std::string> buttonIds, bool withCallback = true) {
        auto data = std::make_shared<ScreenGenericPopupInitialiseData>();
        if (withCallback) data->callback = [this](int index) { reported.push_back(index); };
        data->textGeneralType = eTextGeneral::ScreenHub;
        data->titleId = "GenericPopupSelectableComingSoonTitle";
        data->descriptionId = "GenericPopupSelectableComingSoonDescription";
        data->buttonTitleIds = std::move(buttonIds);
        return static_cast<ScreenGenericPopup*>(
            MetaScreenFixture::Open(eScreenType::GenericPopup, data));
    }
    bool Closed() { return ClosedToPolicy(eScreenType::GenericPopup); }
    static std::string Label(ButtonGenericImageAndText* button) {
        return button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->text();
    }
    // Indices in the order they were reported. The test framework builds a new fixture for each
    // test, so it starts empty.
    std::vector<int> reported;
};

TEST_F(ScreenGenericPopupTest, NoButtonIdsShowNoActionButtonAndClosingReportsMinusOne) {
    ScreenGenericPopup* popup = Open({});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText()->text(), "Coming Soon");
    EXPECT_EQ(popup->descriptionText()->text(),
              "The builders are still at work here. Check back soon, captain!");
    EXPECT_TRUE(popup->actionButtons().empty());
    Press(popup->closeButton());
    EXPECT_EQ(reported, std::vector<int>{ScreenGenericPopup::kCloseButtonIndex});
    EXPECT_TRUE(Closed());
    // Counted again once the popup has closed, so a second report made during the closing would
    // fail here.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScreenGenericPopupTest, ThreeButtonsInOrderAndTheThirdReportsTwo) {
    ScreenGenericPopup* popup =
        Open({"GenericPopupSelectableLockedButton", "GenericPopupSelectableComingSoonButton",
              "BattleButtonTitle"});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actionButtons().size(), 3u);
    const char* labels[] = {"OK", "Aye!", "Set Sail!"};
    // Starts far to the left so that the first button passes. After that each must lie more than
    // 380 units right of the last: with one at 0, the next at 380 fails and at 381 passes.
    float lastX = -1e9f;
    for (size_t i = 0; i < 3; ++i) {
        ButtonGenericImageAndText* button = popup->actionButtons()[i].get();
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
        EXPECT_EQ(Label(button), labels[i]);
        // One row, left to right, no two on top of each other.
        float x = button->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
        EXPECT_GT(x, lastX + 380);
        lastX = x;
    }
    // The dimming overlay lies under the content, so the press reaches the button.
    ScreenBaseUI* ui = popup->ui();
    ASSERT_TRUE(ui->isBackgroundColorOverlay());
    EXPECT_EQ(ui->backgroundColorOverlay()->transform().GetSiblingIndex(), 0);
    Press(popup->actionButtons()[2].get());
    // The index is the zero-based place in the id list, so the third button reports 2.
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_TRUE(Closed());
}

TEST_F(ScreenGenericPopupTest, WithoutACallbackAButtonClosesSilently) {
    ScreenGenericPopup* popup = Open({"GenericPopupSelectableLockedButton"}, false);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actionButtons().size(), 1u);
    Press(popup->actionButtons()[0].get());
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(reported.empty());
    // A missing callback is a valid setup, so the press must not log an error either.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace varnholt
