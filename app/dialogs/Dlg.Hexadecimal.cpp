/*
 * Shows one 32-bit pattern through three edits. The hexadecimal field holds the pattern, and
 * UpdateViews rewrites the signed integer and the unsigned long word from it. Leaving the long
 * word or integer field first converts its number into the hex field's pattern, so an edit in any
 * field goes through the pattern. ShowHexadecimalDialog opens with HexPatternOf of the calculator
 * value and, on Transfer, returns the reading chosen in the return group.
 */
#include "Dlg.Hexadecimal.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <memory>

#include "Platform.Help.h"

namespace {

constexpr int FieldWidth = 140;

}  // namespace

std::uint32_t HexPatternOf(Extended Value) {
  // The test is written negated so that NaN, which fails both comparisons, also gives 0. An
  // out-of-range value such as 5e9 gives 0 too.
  if (!(Value >= -2147483648.0L && Value <= 4294967295.0L)) return 0;
  // Truncating toward zero and then going through 64 bits keeps negatives in two's complement:
  // -1.5 becomes -1 and then 4294967295, while 3e9 stays 3000000000.
  const auto Whole = static_cast<std::int64_t>(std::trunc(Value));
  return static_cast<std::uint32_t>(Whole);
}

THexadecimalForm::THexadecimalForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Hexadecimal Entry"), htHexadecimal, Parent) {
  FHexEdit = new TNVXLabeledHexEdit(MainPanel());
  FHexEdit->setObjectName(QStringLiteral("HexEdit"));
  FHexEdit->SetCaption(QStringLiteral("Hexadecimal Value:"));
  FLWordEdit = new TNVXLabeledInt64Edit(MainPanel());
  FLWordEdit->setObjectName(QStringLiteral("LWordEdit"));
  FLWordEdit->SetCaption(QStringLiteral("Long Word Value:"));
  FLWordEdit->SetAllowNegatives(false);
  // These bounds keep the long word within what a 32-bit unsigned pattern can hold, so the uint32
  // cast on exit loses nothing.
  FLWordEdit->BoundsChecking().SetActive(true);
  FLWordEdit->BoundsChecking().SetLower(0);
  FLWordEdit->BoundsChecking().SetUpper(4294967295LL);
  FIntEdit = new TNVXLabeledIntEdit(MainPanel());
  FIntEdit->setObjectName(QStringLiteral("IntEdit"));
  FIntEdit->SetCaption(QStringLiteral("Integer Value:"));
  for (TNVXBaseEdit* Edit :
       {static_cast<TNVXBaseEdit*>(FHexEdit), static_cast<TNVXBaseEdit*>(FLWordEdit),
        static_cast<TNVXBaseEdit*>(FIntEdit)})
    BindEdit(Edit);
  FReturnRG = NewReturnGroup({QStringLiteral("Long Word"), QStringLiteral("Integer")});

  FHexEdit->OnExit = [this](TNVXBaseEdit*) { UpdateViews(); };
  FLWordEdit->OnExit = [this](TNVXBaseEdit*) {
    FHexEdit->SetAsFixedUInt(static_cast<std::uint32_t>(FLWordEdit->AsInt64()));
    UpdateViews();
  };
  FIntEdit->OnExit = [this](TNVXBaseEdit*) {
    // A negative integer maps to its two's complement pattern; for example, -1 becomes the pattern
    // with every bit set.
    FHexEdit->SetAsFixedUInt(static_cast<std::uint32_t>(FIntEdit->AsInteger()));
    UpdateViews();
  };
  SetFirstField(FHexEdit);
}

void THexadecimalForm::UpdateViews() {
  const std::uint32_t Pattern = FHexEdit->AsFixedUInt();
  // The same bits are read two ways: a pattern of 4294967295 shows as -1 in the integer field and
  // as 4294967295 in the long word field.
  FIntEdit->SetAsInteger(static_cast<std::int32_t>(Pattern));
  FLWordEdit->SetAsInt64(static_cast<std::int64_t>(Pattern));
}

void THexadecimalForm::ClearBtnClick() {
  FHexEdit->SetAsFixedUInt(0);
  UpdateViews();
  FHexEdit->setFocus(Qt::OtherFocusReason);
  FHexEdit->selectAll();
}

void THexadecimalForm::UpdateLayout() {
  const int X = CaptionWidth(FHexEdit->EditLabel()) + 12;
  for (QWidget* Field : {static_cast<QWidget*>(FHexEdit), static_cast<QWidget*>(FLWordEdit),
                         static_cast<QWidget*>(FIntEdit)})
    FitField(Field, FieldWidth);
  FHexEdit->move(X, 8);
  FLWordEdit->move(X, FHexEdit->y() + FHexEdit->height() + 4);
  FIntEdit->move(X, FLWordEdit->y() + FLWordEdit->height() + 4);
  FReturnRG->adjustSize();
  // The return group sits to the right of the fields, level with the hex field's top. The client
  // height follows whichever bottom is lower, the integer field's or the group's.
  FReturnRG->move(FHexEdit->x() + FHexEdit->width() + 8, FHexEdit->y());
  const int Bottom = std::max(FIntEdit->y() + FIntEdit->height(), FReturnRG->geometry().bottom());
  FitClient(FReturnRG->x() + FReturnRG->width() + 12, Bottom + 12);
}

bool ShowHexadecimalDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& HexText) {
  HexText.clear();
  auto Form = std::make_unique<THexadecimalForm>(DM, Parent);
  Form->HexEdit()->SetAsFixedUInt(HexPatternOf(Value));
  Form->UpdateViews();
  if (!Form->Execute()) return false;
  HexText = Form->HexEdit()->text();
  // rInteger returns the signed reading. Any other choice returns the long word, cast through
  // uint32 so the value is never negative.
  if (Form->ReturnValue() == THexadecimalForm::rInteger)
    Value = Form->IntEdit()->AsInteger();
  else
    Value = static_cast<Extended>(static_cast<std::uint32_t>(Form->LWordEdit()->AsInt64()));
  return true;
}
