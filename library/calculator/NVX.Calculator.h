#pragma once
// The calculator component: owns the one calculator engine, gives it its
// starting settings and publishes the engine's properties and events, and
// hands the float formatter of a formatter component to the engine.

#include <QString>
#include <cstdint>
#include <memory>

#include "NVX.Calculator.Engine.h"
#include "NVX.Classes.h"
#include "NVX.Globals.h"

class TNVXFormatter;

class TNVXCalculator : public TNVXBaseComponent {
 public:
  explicit TNVXCalculator(TNVXBaseComponent* AOwner = nullptr);
  ~TNVXCalculator() override;

  void ObjectFreed(TNVXBaseClass* Sender) override;

  TNVXCalcEngine* CalcEngine() const { return FEngine.get(); }

  // The engine's current value; writing enters it with InputValue.
  Extended Value() const { return FEngine->AsFloat(); }
  void SetValue(Extended V) { FEngine->InputValue(V); }
  Extended AsFloat() const { return FEngine->AsFloat(); }
  void SetAsFloat(Extended V) { FEngine->InputValue(V); }
  QString ValueDisplayed() const { return FEngine->GetDisplayStr(); }
  Extended EvaluateStr(const QString& S) { return FEngine->EvaluateStr(S); }

  // Not owned. Setting it hands the component's float formatter to the
  // engine (or none); the component lets go of it when it is destroyed.
  TNVXFormatter* Formatter() const { return FFormatter; }
  void SetFormatter(TNVXFormatter* Value);

  TNVXLanguage Language() const { return FEngine->Language(); }
  void SetLanguage(TNVXLanguage V) { FEngine->SetLanguage(V); }
  std::uint8_t DecimalPlaces() const { return FEngine->DecimalPlaces(); }
  void SetDecimalPlaces(std::uint8_t V) { FEngine->SetDecimalPlaces(V); }
  bool Precedence() const { return FEngine->Precedence(); }
  void SetPrecedence(bool V) { FEngine->SetPrecedence(V); }
  bool PrefixFunctions() const { return FEngine->PrefixFunctions(); }
  void SetPrefixFunctions(bool V) { FEngine->SetPrefixFunctions(V); }
  bool OperatorSameLine() const { return FEngine->OperatorSameLine(); }
  void SetOperatorSameLine(bool V) { FEngine->SetOperatorSameLine(V); }
  bool BinaryPercent() const { return FEngine->BinaryPercent(); }
  void SetBinaryPercent(bool V) { FEngine->SetBinaryPercent(V); }
  bool IgnoreError() const { return FEngine->IgnoreError(); }
  void SetIgnoreError(bool V) { FEngine->SetIgnoreError(V); }
  Extended Memory() const { return FEngine->Memory(); }
  void SetMemory(Extended V) { FEngine->SetMemory(V); }
  // True exactly in radians; writing false brings back degrees (never grads).
  bool Radians() const { return FEngine->AngleMode() == amRadians; }
  void SetRadians(bool V) { FEngine->SetAngleMode(V ? amRadians : amDegrees); }

  // The engine's events. The engine calls them with itself as Sender. The
  // component owns the engine's own events: listeners assign these.
  TNVXLanguageChangeEvent OnLanguageChange;
  TNVXCalcNotifyEvent OnError;
  TNVXCalcNotifyEvent OnHistoryChange;
  TNVXCalcNotifyEvent OnDisplayChange;
  TNVXCalcNotifyEvent OnMemoryChange;
  TNVXCalcNotifyEvent OnDecimalPlacesChange;
  TNVXCalcNotifyEvent OnAngleModeChange;
  TNVXCalcNotifyEvent OnSetToggles;
  TNVXCalcNotifyEvent OnClearToggles;

 private:
  std::unique_ptr<TNVXCalcEngine> FEngine;
  TNVXFormatter* FFormatter = nullptr;
};
