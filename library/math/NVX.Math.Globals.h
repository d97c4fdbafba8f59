#pragma once
// Enumerations shared by the math units and their users.

// The unit of angles keyed into the calculator.
enum TNVXAngleMode : int { amDegrees = 0, amRadians = 1, amGradiants = 2 };
