#pragma once
// The calculator's keys in one table: for each key its name on the keypad or
// in a menu, its token in the terminal front end and the tests' key player,
// what it does to the engine, the expression text it adds by toggle state,
// its picture and hint by toggle state, and the keyboard keys that press it.
// Keypad, keyboard map, terminal tokens and key player are all built from
// here, so a key is described once. Widget-free: the window turns the table
// into buttons and menu items.

#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <span>

class TNVXCalcEngine;

enum class TNVXKey : std::uint8_t {
  // Engine keys.
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Point,
  Add,
  Subtract,
  Multiply,
  Divide,
  Div,
  IntDiv,
  Modulus,
  Remainder,
  Percent,
  Power,
  InversePower,
  Equals,
  LeftBracket,
  RightBracket,
  Exp,
  ChangeSign,
  Backspace,
  Clear,
  AllClear,
  Inv,
  Hyp,
  AngleMode,
  Sin,
  Cos,
  Tan,
  Log,
  Ln,
  Lg2,
  SqRoot,
  Square,
  Invert,
  Abs,
  Ceiling,
  Floor,
  Gamma,
  LnGamma,
  Random,
  Sign,
  Pi,
  NaturalConstant,
  EulerGamma,
  GoldenRatio,
  Catalan,
  SpeedOfLight,
  Gravity,
  MemoryClear,
  MemoryAdd,
  MemorySubtract,
  MemoryRecall,
  PaperLine,
  // The window's own commands.
  Copy,
  Paste,
  CopyMemory,
  Help,
  About,
  Print,
  History,
  Functions,
  DMS,
  Constants,
  ClearPaper,
  CopySel,
  CopyAll,
  Transfer,
  Save,
  Paper,
  Options,
  Exit,
  Escape,
};

inline constexpr std::size_t NVXKeyCount = static_cast<std::size_t>(TNVXKey::Escape) + 1;

// Toggle states, the index into the per-state columns of a key.
enum TNVXToggleState : std::uint8_t { tsPlain, tsInv, tsHyp, tsHypInv };
TNVXToggleState ToggleStateOf(const TNVXCalcEngine& Engine);

// A key-down chord; KeyboardModifierMask as modifiers matches any.
struct TNVXKeyStroke {
  int Key = 0;
  Qt::KeyboardModifiers Modifiers;
};

struct TNVXKeyDef {
  TNVXKey Id;
  // Object name of the keypad button or menu item; null for none.
  const char* Name = nullptr;
  // Caption of a menu item or of a text key.
  const char* Caption = nullptr;
  // Token of the terminal front end and the key player; null for none.
  const char* Token = nullptr;
  // The engine operation; null for the window's commands and for keys whose
  // engine side needs an argument (digits) or a setting (the point).
  void (*Play)(TNVXCalcEngine&) = nullptr;
  // Expression text by toggle state (a null Inv or Hyp entry falls back to
  // the state without it); a null plain entry means the window writes its
  // own text (point, angle mode) or edits the text (Backspace, Clear).
  std::array<const char*, 4> Expression{};
  // Picture and hint by toggle state, with the same fallback.
  std::array<const char*, 4> Pictures{};
  std::array<const char*, 4> Hints{};
  // Typed characters (letters upper case) and key-down chords.
  const char* Chars = nullptr;
  std::array<TNVXKeyStroke, 2> Strokes{};
  // Latches (Inv, Hyp).
  bool Checkable = false;

  QString ExpressionText(TNVXToggleState State) const { return Column(Expression, State); }
  QString Picture(TNVXToggleState State) const { return Column(Pictures, State); }
  QString Hint(TNVXToggleState State) const { return Column(Hints, State); }
  bool HasStroke(int Key, Qt::KeyboardModifiers Modifiers) const;

 private:
  static QString Column(const std::array<const char*, 4>& Texts, TNVXToggleState State);
};

std::span<const TNVXKeyDef> CalculatorKeys();
const TNVXKeyDef& KeyDef(TNVXKey Id);
// Lookups of the keyboard map and the token players; null for none.
const TNVXKeyDef* KeyOfChar(QChar Ch);
const TNVXKeyDef* KeyOfStroke(int Key, Qt::KeyboardModifiers Modifiers);
const TNVXKeyDef* KeyOfToken(const QString& Token);
