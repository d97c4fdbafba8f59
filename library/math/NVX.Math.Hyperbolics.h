#pragma once
// Angle conversions, trigonometric functions with their domain and pole
// checks, and the hyperbolic functions with their inverses. Failures throw
// EMathError; results beyond the Extended range throw EOverflow.

#include "NVX.Globals.h"
#include "NVX.Math.Globals.h"

constexpr Extended NVXDegPerRad = 57.29577951308232088L;
constexpr Extended NVXRadPerDeg = 0.017453292519943295769L;
constexpr Extended NVXRadPerGrad = 0.015707963267948966192L;
constexpr Extended NVXGradPerRad = 63.66197723675813431L;
constexpr Extended NVXDegPerGrad = 0.9L;
constexpr Extended NVXGradPerDeg = 1.1111111111111111111L;
constexpr Extended NVXHalfPi = 1.5707963267948966192L;
// The Double values used by ArcTan2Double.
constexpr double NVXPiDouble = 3.141592653589793;
constexpr double NVXHalfPiDouble = 1.5707963267948966;
// Relative distance from a pole at which the tangent is rejected.
constexpr Extended NVXTanPoleFactor = 1E-17L;

// Conversions, computed in Extended precision and rounded to Double.
double RadToDeg(double X);
double DegToRad(double X);
double GradToRad(double X);
double RadToGrad(double X);
double GradToDeg(double X);
double DegToGrad(double X);

// Sine, cosine and arctangent of Extended values (radians). A non-finite
// argument throws EInvalidOp instead of giving NaN.
Extended SinFloat(Extended X);
Extended CosFloat(Extended X);
Extended ArcTanFloat(Extended X);

// Tangent of X radians; "Division by Zero" at the poles.
Extended TanFloat(Extended X);
// Inverse sine and cosine in radians; "Invalid Value" outside [-1, 1].
Extended ArcSinFloat(Extended X);
Extended ArcCosFloat(Extended X);
// Angle of the point (X, Y) in radians, from -pi to pi; 0 for the origin.
double ArcTan2Double(double Y, double X);

Extended CoshFloat(Extended X);
Extended SinhFloat(Extended X);
Extended TanhFloat(Extended X);
// "Not Defined for that Value" below 1.
Extended ArcCoshFloat(Extended X);
Extended ArcSinhFloat(Extended X);
// "Not Defined for that Value" outside (-1, 1).
Extended ArcTanhFloat(Extended X);
