/*
 * Checks TNVXUICtrl, which owns an input-settings section and a colour-settings section. The first
 * test fixes every reset value and shows that GetAllDefaults is true for untouched sections. The
 * second shows how a change reaches the owner's OnChange. That covers a change in either section
 * or to the header font. Each real change is reported once, the changes between BeginUpdate and
 * EndUpdate fold into one call, and an inactive section reports nothing.
 */
#include <gtest/gtest.h>

#include "NVX.VCL.UICtrls.h"

namespace {

TEST(UICtrl, DefaultsOfTheInputAndColourSettings) {
  TNVXUICtrl UI;
  const TNVXInputSettings& In = UI.InputSettings();
  EXPECT_TRUE(In.AllowKbdNull());
  EXPECT_TRUE(In.AllowThousandsSeparators());
  EXPECT_FALSE(In.EnterAsTab());
  EXPECT_FALSE(In.EnterDoesExit());
  EXPECT_FALSE(In.EscAsUndo());
  EXPECT_FALSE(In.ArrowsAsTab());
  EXPECT_FALSE(In.AutoThousands());
  EXPECT_TRUE(In.NumPadDecimal());
  EXPECT_FALSE(In.NegativeToggle());
  EXPECT_TRUE(In.GetAllDefaults());
  const TNVXColorSettings& C = UI.ColorSettings();
  EXPECT_FALSE(C.ShowSignDifference());
  EXPECT_FALSE(C.ShowHotTracking());
  EXPECT_EQ(C.NormalColor(), clWindow);
  EXPECT_EQ(C.NormalFontColor(), clWindowText);
  EXPECT_EQ(C.FocusColor(), 0xE0FFFF);
  EXPECT_EQ(C.HotColor(), 0xD4FF7F);
  EXPECT_EQ(C.DisabledColor(), clBtnFace);
  EXPECT_EQ(C.ReadOnlyColor(), 0xFFFFF0);
  EXPECT_EQ(C.PosFontColor(), 0x800000);
  EXPECT_EQ(C.NegFontColor(), 0x0000FF);
  EXPECT_TRUE(C.GetAllDefaults());
  // System colour constants are negative integers. clInfoBk equals the PaperColour value the store
  // tests write.
  EXPECT_EQ(clInfoBk, -16777192);
  EXPECT_EQ(clInfoText, -16777193);
}

TEST(UICtrl, ChangesAreReportedOnceAndABatchOnlyAtItsEnd) {
  TNVXUICtrl UI;
  int Changes = 0;
  UI.OnChange = [&](TNVXUICtrl*) { ++Changes; };
  UI.ColorSettings().SetHotColor(0x123456);
  UI.ColorSettings().SetHotColor(0x123456);  // unchanged: no report
  EXPECT_EQ(Changes, 1);

  // Three changes made during the batch produce a single report, at EndUpdate.
  UI.BeginUpdate();
  UI.ColorSettings().SetFocusColor(1);
  UI.InputSettings().SetEnterDoesExit(true);
  UI.SetHeaderFont({QStringLiteral("Arial"), 12, true, true});
  EXPECT_EQ(Changes, 1);
  UI.EndUpdate();
  EXPECT_EQ(Changes, 2);

  UI.BeginUpdate();
  UI.EndUpdate();  // nothing changed: nothing reported
  EXPECT_EQ(Changes, 2);

  // An inactive section reports nothing.
  UI.ColorSettings().SetActive(false);
  const int Before = Changes;
  UI.ColorSettings().SetHotColor(7);
  EXPECT_EQ(Changes, Before);
}

}  // namespace
